/*
 * Loads the quest files into a table indexed by template number, and runs the copies made from it.
 * getSpecific(), getQuestsForPlanet() and getRandom() hand out copies whose setup() refills texts
 * and stages from the table. On each tick update() lets the current stage work; once that is done,
 * finishStage() pays, tells and advances, and after the last stage calls doFinished(). Bar, pod
 * and shop queries look to the current stage, which is null past the end. Texts and stages are not
 * saved, so a quest read back needs setup(), with the table loaded, before it can run.
 */
#include "definitions/quest/QuestDefinition.h"

#include <algorithm>
#include <cstdlib>

#include "core/StaticReset.h"
#include "core/Trace.h"
#include "definitions/GameWorld.h"
#include "definitions/TradeableDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/BarPerson.h"
#include "definitions/quest/QuestStageGetCommodity.h"
#include "definitions/quest/QuestStageGoToBar.h"
#include "definitions/quest/QuestScenes.h"
#include "definitions/quest/QuestStageMine.h"
#include "definitions/quest/QuestStageSearch.h"
#include "definitions/world/DockLocationDefinition.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/data/DataFile.h"
#include "qor/resource/FilePackage.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/Random.h"
#include "qor/tools/Reflection.h"

namespace definitions::quest {

using character::PlayerDefinition;

std::vector<QuestDefinition::Ptr> QuestDefinition::allQuests;
QuestDefinition::Ptr QuestDefinition::_singleton;
CORE_RESET(QuestDefinition::reset);

namespace {

// Runs during static initialisation, but only hands over the loader; the files are read when the
// loader is called. The variable exists for this side effect alone.
[[maybe_unused]] const bool registered =
    GameWorld::setTableLoader(GameWorld::TABLE_QUESTS, [] { QuestDefinition::getSingleton(); });

constexpr int KEY_DOWN_STAGE = 189;
constexpr int KEY_UP_STAGE = 187;
constexpr int KEY_SHIFT = 16;
constexpr int SHIFT_STEP = 10;

// May be null when there is no current player, so the callers test it before use.
std::shared_ptr<PlayerDefinition> player() { return GameWorld::currentPlayer(); }

}  // namespace

// Both must go together: a singleton left set would make getSingleton() skip the reload and leave
// the table empty.
void QuestDefinition::reset() {
    allQuests.clear();
    _singleton = nullptr;
}

// ---- The template table

QuestDefinition::Ptr QuestDefinition::getSingleton() {
    // The singleton holds no quests itself; it marks the table as loaded. It is set before load(),
    // so a call back into getSingleton() during loading would not start a second load.
    if (!_singleton) {
        _singleton = std::make_shared<QuestDefinition>();
        load();
    }
    return _singleton;
}

void QuestDefinition::load() {
    allQuests.clear();
    loadSpecificFile(MAIN_QUEST_FILE, MAIN_FIRST_TEMPLATE, MAIN_DIALOG_FILE);
    loadSpecificFile(SIDE_QUEST_FILE, SIDE_FIRST_TEMPLATE, SIDE_DIALOG_FILE);
}

void QuestDefinition::loadSpecificFile(const std::string& questFile, int firstTemplate,
                                       const std::string& dialogFile) {
    const auto bytes = qor::resource::FilePackage::getFile(questFile);
    if (!bytes) {
        // A missing file costs just its own quests; load() still goes on to the other file.
        CORE_TRACE("missing quest file: " + questFile);
        return;
    }
    const auto tree = qor::data::DataFile::create(bytes);
    for (std::size_t i = 0; i < tree->children.size(); ++i) {
        auto quest = std::make_shared<QuestDefinition>();
        // Must be set before loadFrom(), which passes it on to each stage it reads.
        quest->planetHack = questFile == MAIN_QUEST_FILE;
        quest->loadFrom(*tree->children[i]);
        // The number comes from the node's position: the third side quest (i = 2) becomes 100 + 2
        // = 102. Saves refer to quests by this number, so putting a node in the middle of a file
        // would shift the meaning of those after it.
        quest->templateNumber = firstTemplate + static_cast<int>(i);
        quest->dialogFile = dialogFile;
        const auto index = static_cast<std::size_t>(quest->templateNumber);
        // Growing to the index leaves null entries between the last main quest and number 100, so
        // loops over the table must test each entry.
        if (allQuests.size() <= index) allQuests.resize(index + 1);
        for (const auto& s : quest->stages) s->dialogFile = dialogFile;
        allQuests[index] = std::move(quest);
    }
}

void QuestDefinition::loadFrom(const qor::data::DataNode& node) {
    identifier = node.name;
    const auto& values = *node.values;
    const auto text = [&](const char* key) {
        const auto* v = values.find(key);
        return v ? v->toString() : std::string();
    };
    // A missing key leaves the field as it was, which is why reward and experience are zeroed
    // first.
    const auto number = [&](const char* key, int& field) {
        if (const auto* v = values.find(key)) field = QuestStage::readInt(v->toString());
    };
    name = text("name");
    description = text("description");
    reward = 0;
    experience = 0;
    number("reward", reward);
    number("experience", experience);
    stages.clear();
    barPortrait = text("barportrait");
    barOccupation = text("baroccupation");
    barName = text("barname");
    number("level", level);
    // The file counts planets from 1: "3" is stored as 2. Without the key the field keeps its
    // default of -1.
    if (const auto* v = values.find("planet")) planet = QuestStage::readInt(v->toString()) - 1;
    number("acceptdialog", acceptDialog);
    number("fakereward", fakeReward);
    // The key's presence is enough; its value is not looked at.
    if (values.exists("mainquest")) mainQuest = true;
    stageNames.clear();
    stagesAddedLater.clear();
    // The three lists grow together, one entry per child node, so one index serves them all.
    for (const auto& child : node.children) {
        stages.push_back(QuestStage::loadFrom(*child, planetHack));
        stageNames.push_back(child->name);
        const auto* later = child->values->find("addedlater");
        stagesAddedLater.push_back(later && QuestStage::readInt(later->toString()) != 0);
    }
}

// Gives null both for a number outside the table and for a gap. It does not load the table itself.
QuestDefinition::Ptr QuestDefinition::getTemplate(int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= allQuests.size()) return nullptr;
    return allQuests[static_cast<std::size_t>(number)];
}

// Gaps and main quests are left out of the count.
int QuestDefinition::totalQuestCount() {
    return static_cast<int>(std::count_if(allQuests.begin(), allQuests.end(),
                                          [](const Ptr& q) { return q && !q->mainQuest; }));
}

QuestDefinition::Ptr QuestDefinition::getSpecific(int number) {
    const auto found = getTemplate(number);
    return found ? found->copyForNewQuest() : nullptr;
}

std::vector<QuestDefinition::Ptr> QuestDefinition::getQuestsForPlanet(int planetNumber) {
    getSingleton();
    const auto holder = player();
    std::vector<Ptr> offered;
    for (const auto& candidate : allQuests) {
        if (!candidate || candidate->mainQuest) continue;
        // Quests the player already holds or has finished are not offered again; with no player,
        // nothing is held back.
        if (holder && (holder->hasEquivilantQuest(candidate) || holder->getQuestFinished(candidate->templateNumber)))
            continue;
        if (candidate->planet == planetNumber) offered.push_back(candidate->copyForNewQuest());
    }
    return offered;
}

QuestDefinition::Ptr QuestDefinition::getRandom(int planetNumber) {
    getSingleton();
    // Here -1 stands for any planet.
    const auto answers = [&](const Ptr& q) {
        return q && !q->mainQuest && (planetNumber == -1 || q->planet == planetNumber);
    };
    if (std::none_of(allQuests.begin(), allQuests.end(), answers)) return nullptr;
    const int last = static_cast<int>(allQuests.size()) - 1;
    // The draw covers the templates from 99 up; with none there it would never end.
    if (last < RANDOM_FIRST_TEMPLATE ||
        std::all_of(allQuests.begin() + RANDOM_FIRST_TEMPLATE, allQuests.end(), [](const Ptr& q) { return !q; }))
        return nullptr;
    // A draw that lands on a gap is repeated; the check above has made sure there is something to
    // find.
    Ptr drawn;
    while (!drawn) drawn = allQuests[static_cast<std::size_t>(qor::tools::Random::randInt(RANDOM_FIRST_TEMPLATE, last))];
    return drawn->copyForNewQuest();
}

// ---- Copies

QuestDefinition::Ptr QuestDefinition::copy() const {
    return qor::tools::Reflection::copyAs(std::const_pointer_cast<QuestDefinition>(self<QuestDefinition>()));
}

QuestDefinition::Ptr QuestDefinition::copyForNewQuest() {
    // The copy is returned even if setup() finds no template; it then has no stages.
    auto made = copy();
    if (made) made->setup();
    return made;
}

bool QuestDefinition::setup() {
    stages.clear();
    const auto source = getTemplate(templateNumber);
    if (!source) {
        CORE_TRACE("no quest template " + std::to_string(templateNumber));
        return false;
    }
    name = source->name;
    description = source->description;
    reward = source->reward;
    fakeReward = source->fakeReward;
    dialogFile = source->dialogFile;
    // Each stage is copied, so that progress made in a running quest does not mark the template's
    // stage.
    for (const auto& original : source->stages) {
        auto made = qor::tools::Reflection::copyAs(original);
        // A plain stage stands in for one that could not be copied, which keeps the list's length
        // and so its match with stageNames.
        if (!made) made = std::make_shared<QuestStage>();
        made->dialogFile = original->dialogFile;
        made->isbranch = original->isbranch;
        made->setbranch = original->setbranch;
        if (made->dialogFile.empty()) CORE_TRACE("problem with dialog file");
        stages.push_back(std::move(made));
    }
    stageNames = source->stageNames;
    stagesAddedLater = source->stagesAddedLater;
    // Set up again later in the run (the captain played once more), the stage holds.
    if (!stageFound_) findSavedStage();
    return true;
}

void QuestDefinition::findSavedStage() {
    // Set before the search, so even a search that finds nothing is not repeated by a later
    // setup().
    stageFound_ = true;
    const int count = stageCount();
    if (!stageNamed_) {
        // Counted over the stages the file had then: those added since are passed over.
        int counted = 0;
        // Example: saved stage 2 with stages A, B (added later), C and D. A counts as 0, B is
        // passed over, C is 1 and D is 2, so stage becomes 3. If the count runs out, the saved
        // number stays.
        for (int i = 0; i < count && i < static_cast<int>(stagesAddedLater.size()); ++i) {
            if (stagesAddedLater[static_cast<std::size_t>(i)]) continue;
            if (counted++ == stage) {
                stage = i;
                return;
            }
        }
        return;
    }
    // Where the name is there more than once, the place nearest the saved one.
    int found = -1;
    // Example: saved place 5 and the name at 2 and 6 gives distances 3 and 1, so 6 wins. On a tie
    // the earlier place is kept.
    for (int i = 0; i < count && i < static_cast<int>(stageNames.size()); ++i)
        if (stageNames[static_cast<std::size_t>(i)] == savedStageName_ && (found < 0 || std::abs(i - stage) < std::abs(found - stage)))
            found = i;
    // A name no longer in the file leaves the saved number in force.
    if (found >= 0) stage = found;
}

std::string QuestDefinition::stageName() const {
    if (stage >= 0 && stage < static_cast<int>(stageNames.size())) return stageNames[static_cast<std::size_t>(stage)];
    // Before setup() there are no stage names yet, so the name read from the save is given back
    // and saving again at that point does not lose it.
    return stageFound_ ? "" : savedStageName_;
}

// Only stores the name, since the stages may not exist yet; clearing stageFound_ makes the next
// setup() search for it.
void QuestDefinition::setSavedStageName(const std::string& name) {
    savedStageName_ = name;
    stageNamed_ = true;
    stageFound_ = false;
}

// ---- Queries

QuestStage::Ptr QuestDefinition::currentStage() const {
    if (stage < 0 || stage >= stageCount()) return nullptr;
    return stages[static_cast<std::size_t>(stage)];
}

// True while the last stage is the current one: with 5 stages, at stage 4.
bool QuestDefinition::complete() const { return stage + 1 == stageCount(); }

std::string QuestDefinition::getDescription() const {
    static const std::string marker = "<REWARD>";
    const std::string money = qor::tools::HumanReadable::formatMoney(reward);
    std::string text = description;
    // The search resumes behind the inserted sum, so each marker is replaced once and the new text
    // is not scanned again.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + money.size()))
        text.replace(at, marker.size(), money);
    return text;
}

std::string QuestDefinition::barText() {
    const auto current = currentStage();
    if (!current) {
        CORE_TRACE("tourble with stagse");
        return "";
    }
    return current->barText;
}

QuestDefinition::People QuestDefinition::getBarPeople(int planetNumber) {
    const auto current = currentStage();
    if (!current) return {};
    People people = current->getBarPeople(planetNumber);
    // While the player is still being sent to a bar, the people there may belong to the following
    // stage, so that one is asked too.
    if (people.empty() && std::dynamic_pointer_cast<QuestStageGoToBar>(current) && stage + 1 < stageCount())
        people = stages[static_cast<std::size_t>(stage + 1)]->getBarPeople(planetNumber);
    if (!people.empty()) return people;
    // The quest's giver comes last, shown in his own bar when no stage supplies anyone.
    if (barPerson && barPerson->planetNumber == planetNumber) return {barPerson};
    return {};
}

std::shared_ptr<definitions::quest::BarPerson> QuestDefinition::getBarPerson(int planetNumber) {
    // The giver comes first here, the reverse of getBarPeople(), where the stages' people take
    // precedence.
    if (barPerson && barPerson->planetNumber == planetNumber) return barPerson;
    const auto current = currentStage();
    if (!current) return nullptr;
    auto person = current->getBarPerson(planetNumber);
    if (!person && std::dynamic_pointer_cast<QuestStageGoToBar>(current) && stage + 1 < stageCount())
        person = stages[static_cast<std::size_t>(stage + 1)]->getBarPerson(planetNumber);
    return person;
}

bool QuestDefinition::usesPlanetPod(bool mining, int planetNumber) {
    const auto current = currentStage();
    // A cast from a null stage gives null, so without a current stage both branches fall through
    // to false.
    if (!mining)
        if (const auto search = std::dynamic_pointer_cast<QuestStageSearch>(current))
            return search->planet == planetNumber;
    if (mining)
        if (const auto mine = std::dynamic_pointer_cast<QuestStageMine>(current)) return mine->planet == planetNumber;
    return false;
}

bool QuestDefinition::handlePlanetPod(bool mining, int planetNumber) {
    const auto current = currentStage();
    return current && current->handlePlanetPod(mining, planetNumber);
}

std::string QuestDefinition::getInstructions() {
    const auto current = currentStage();
    return current ? current->getInstructions() : "Done!";
}

std::shared_ptr<core::Object> QuestDefinition::getShopShipItem() {
    const auto current = currentStage();
    return current ? current->getShopShipItem() : nullptr;
}

bool QuestDefinition::blockCommodity(const TradeableDefinition& commodity) {
    const auto current = std::dynamic_pointer_cast<QuestStageGetCommodity>(currentStage());
    const auto dock = QuestScenes::installed().dock();
    // The block holds only at the stage's initial dock; at other docks, or with no dock at all,
    // nothing is blocked.
    if (!current || !dock || current->initialDock != dock->number) return false;
    for (const auto& wanted : QuestStage::split(current->commodity))
        if (wanted == commodity.shortName) return true;
    return false;
}

// Prepares the first stage; the later ones are prepared by finishStage() as they are reached.
void QuestDefinition::init() {
    if (!stages.empty()) stages.front()->init();
}

// ---- One tick

void QuestDefinition::updateDevelopmentKeys() {
    if (qor::Config::release || !qor::InputManager::keyboard) return;
    const auto& keys = *qor::InputManager::keyboard;
    const int step = keys.isDown(KEY_SHIFT) ? SHIFT_STEP : 1;
    const auto move = [&](int by) {
        // The upper limit is one past the last stage: from stage 3 of 5, a step of 10 gives 13,
        // cut to 5, where currentStage() is null. Moving this way runs neither init() nor the
        // end-of-stage steps.
        stage = std::clamp(stage + by, 0, stageCount());
        CORE_TRACE("new stage: " + std::to_string(stage));
    };
    if (keys.isHit(KEY_DOWN_STAGE)) move(-step);
    if (keys.isHit(KEY_UP_STAGE)) move(step);
}

void QuestDefinition::update() {
    updateDevelopmentKeys();
    // The local pointer keeps the stage alive through its own update, even if the stage list
    // changes meanwhile. Past the end it is null, so a finished quest is not paid twice.
    const auto current = currentStage();
    if (!current) return;
    // Dropped before the stage's update, so a marker lasts only if it is set again.
    current->markerEntity.reset();
    // What the step points at is learnt again on each tick of a system map, and kept elsewhere.
    if (QuestScenes::installed().systemMap()) current->pointsAt.clear();
    current->update(*this);
    if (current->done && canAdvance()) finishStage(*current);
}

void QuestDefinition::finishStage(QuestStage& finished) {
    const auto holder = player();
    // Any non-zero sum counts, so a negative payment takes money from the player.
    if (finished.payment != 0 && holder) holder->changeMoney(finished.payment);
    auto& scenes = QuestScenes::installed();
    if (!finished.endDialog.empty())
        scenes.showDialog(QuestStage::leadingInt(finished.endDialog) - 1, dialogFile, finished.fullScreenDialog != 0);
    advanceStage();
    const auto next = currentStage();
    if (next) {
        next->init();
        // Taken over after advancing, so the new branch steers the next advance, not the one that
        // led here.
        if (!next->setbranch.empty()) branch = next->setbranch;
    }
    // The port's text is for stages that ended without a dialog. It comes after advancing because
    // it also names the next stage.
    if (finished.endDialog.empty() && finished.endsUntold() && scenes.inPort())
        scenes.showFind(name, stageDoneText(finished, next.get()), false);
    // Comes last because doFinished() takes the quest out of the player's list.
    if (stage >= stageCount()) doFinished();
}

// Example: "Dig" paying 500 before "Go home" gives "Dig: done. You are paid $500. Next: Go home."
// Parts with no description or no positive payment are left out.
std::string QuestDefinition::stageDoneText(const QuestStage& finished, const QuestStage* next) {
    std::string text = finished.description.empty() ? "Done." : finished.description + ": done.";
    if (finished.payment > 0) text += " You are paid $" + qor::tools::HumanReadable::formatInteger(finished.payment) + ".";
    if (next && !next->description.empty()) text += " Next: " + next->description + ".";
    return text;
}

void QuestDefinition::advanceStage() {
    while (true) {
        ++stage;
        if (stage >= stageCount()) return;
        const auto& next = stages[static_cast<std::size_t>(stage)];
        // With no branch taken, the next stage is accepted as it is. Otherwise only an exact match
        // will do, and unmarked stages are skipped too: on branch "b", stages marked "a", "" and
        // "b" lead to the third. If none matches, the quest runs to its end.
        if (branch.empty() || next->isbranch == branch) return;
        CORE_TRACE("skipping stage " + branch + "," + next->isbranch);
    }
}

void QuestDefinition::doFinished() {
    const auto holder = player();
    // Without a player there is nobody to pay and no list to update.
    if (!holder) return;
    holder->changeMoney(reward);
    // Also keeps the quest alive after the erase below, when the list may have held the last other
    // reference; templateNumber is still read after that.
    const auto self = shared_from_this();
    const auto at = std::find_if(holder->quests.begin(), holder->quests.end(),
                                 [&](const Ptr& q) { return q == self; });
    if (at != holder->quests.end()) holder->quests.erase(at);
    holder->setQuestFinished(templateNumber);
}

CORE_REGISTER(QuestDefinition) {
    CORE_SAVE(QuestDefinition, templateNumber, stage, barPerson, mainQuest, barName, barPortrait, barOccupation,
              acceptDialog, hideBarPerson, level, branch);
    // The stage's name is saved through a getter and setter rather than a field. As the setter
    // just notes the name, it does not matter whether stage or stageName is read first.
    b.property("stageName", +[](const QuestDefinition& q) { return q.stageName(); },
               +[](QuestDefinition& q, std::string name) { q.setSavedStageName(name); });
    b.save({"stageName"});
    CORE_ADD_FIELDS(QuestDefinition, identifier, name, description, fakeReward, reward, experience, stages, accepted,
                    dialogFile, planet, planetHack)
}

}  // namespace definitions::quest
