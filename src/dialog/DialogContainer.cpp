/*
 * Turns one dialog of a data file into a list of stages and walks through it by the index
 * curStage. setup() fills the list. _update() shows the stage under the index and waits for an
 * answer, Next or Skip, which lead to advance(); that carries out the stage's actions and then
 * moves on, jumps back or closes. The answer number and the index of its question outlive the
 * stage they came from and steer later moves. Construction pushes an interface layer that
 * _remove() pops, and closing takes more than one call, since the first remove() just starts a
 * fade.
 */
#include "dialog/DialogContainer.h"

#include <cctype>
#include <charconv>

#include "base/SceneBuilder.h"
#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "core/Text.h"
#include "core/Trace.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/character/PortraitNames.h"
#include "definitions/quest/DialogDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "dialog/PromptBattleView.h"
#include "dialog/DialogStage.h"
#include "dialog/DialogView.h"
#include "dialog/PromptMapView.h"
#include "dialog/PanelView.h"
#include "dialog/PortView.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/data/DataFile.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/plugins/Transition.h"
#include "qor/resource/FilePackage.h"
#include "qor/resource/Resources.h"
#include "qor/tools/ConfigFile.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/Reflection.h"

namespace dialog {

using qor::game::Entity;
using qor::resource::Resources;

namespace {

constexpr double NEXT_X = 620;
constexpr double SKIP_X = 737;
constexpr double BUTTON_Y = 576;
constexpr double BUTTON_GAP = 6;
constexpr int MOST_CHOICES = 9;

// Fits an entity laid out for an 800-wide window to the game's width.
void fitToWidth(Entity& e) {
    // The last line cancels the growth at height 300, so that height stays put at any width. At
    // width 1000 the factor is 1.25: a y of 300 becomes 375, and 200 * 0.375 = 75 comes off again.
    // Each call scales anew, so an entity must pass through here once.
    const double s = qor::Config::gameWindowWidth / 800.0;
    e.scaleX *= s;
    e.position->x *= s;
    e.scaleY *= s;
    e.position->y *= s;
    e.position->y -= (qor::Config::gameWindowWidth - 800) * 0.375;
}

void fadeInFromNothing(Entity& e) {
    const auto gui = e.getGUIHelper();
    gui->fadeAlpha();
    gui->fadeIn(0, DialogContainer::FADE_SPEED);
}

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

std::shared_ptr<DialogContainer> DialogContainer::create() {
    auto container = std::make_shared<DialogContainer>();
    container->construct();
    return container;
}

// The buttons must exist before setup(), which changes their layer, so construct() has to come
// first.
std::shared_ptr<DialogContainer> DialogContainer::create(int number, const std::string& file) {
    auto container = create();
    container->setup(number, file);
    return container;
}

void DialogContainer::construct() {
    backingNumber = -1;
    updateDespitePaused = true;
    Entity::construct();
    closeOpenPanel();
    const auto scene = getScene();
    // Paired with the pop in _remove(); a push without that pop would leave the scene's layer
    // count one too high.
    if (scene) scene->guiLayerPush();
    // scenes.dat holds the records for backdrop numbers below TRADE_BACKING, trade.dat those for
    // the planets from it on; buildBacking() picks between them.
    cf = qor::tools::ConfigFile::create(qor::resource::FilePackage::getFile("scenes.dat"));
    tradeCf = qor::tools::ConfigFile::create(qor::resource::FilePackage::getFile("trade.dat"));
    position->x = 400;
    position->y = 270;
    conceptBacking = Entity::create();
    conceptBacking->setLayerByName("gui7");
    conceptBacking->position->x = 400;
    conceptBacking->position->y = 300;
    conceptBacking->setIsScreenCoordinates(true);
    addChild(conceptBacking, 0, 30);
    conceptBacking->setImage(Resources::getImage("asteroid_backing.png"));
    conceptBacking->updateDespitePaused = true;
    skip = makeButton("Skip", SKIP_X);
    next = makeButton("Next", NEXT_X);
    // Buttons wider than the gap between their places would overlap: Next moves left of Skip.
    const double apart = (skip->getWidth() + next->getWidth()) / 2 + BUTTON_GAP;
    // The fixed places lie 117 apart. Two buttons 120 wide need 120 + 6 = 126, so Next would go to
    // 737 - 126 = 611.
    if (SKIP_X - NEXT_X < apart) next->position->x = SKIP_X - apart;
    setImage(Resources::getImage("hexbacking.png"));
    fadeInFromNothing(*conceptBacking);
    fadeInFromNothing(*this);
    setIsScreenCoordinates(true);
    if (DialogView::installed().isDialogScene(scene)) hide();
}

// The button is not added as a child of the dialog, so whoever makes one must also remove it, as
// _remove() does.
std::shared_ptr<Entity> DialogContainer::makeButton(const std::string& caption, double x) {
    auto button = Entity::create();
    button->setLayerByName("gui7");
    button->setImage(Resources::getImage("button0002.png"));
    button->getHelper()->setupButton(caption, "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
    button->position->x = x;
    button->position->y = BUTTON_Y;
    button->setIsScreenCoordinates(true);
    button->updateDespitePaused = true;
    return button;
}

void DialogContainer::closeOpenPanel() {
    const auto scene = getScene();
    if (!scene) return;
    // In port the panel stays open under the talk, which holds the input meanwhile: a talk
    // begun in the bar ends in the bar, its rows where they were, instead of on the bare port.
    if (PortView::installed().isPort(scene)) return;
    // When no panel was closed, panelType keeps its empty start value, and that is how
    // reopenPanel() knows there is nothing to bring back.
    if (auto closed = PanelView::installed().closePanels(scene)) panelType = std::move(*closed);
}

void DialogContainer::reopenPanel() {
    const auto scene = getScene();
    if (panelType.empty()) return;
    // The panel comes back just in a battle or on a map; in other scenes the remembered type is
    // ignored.
    if (!PromptBattleView::installed().isBattle(scene) && !PromptMapView::installed().isMap(scene)) return;
    PanelView::installed().openTab(scene, panelType);
}

// --- reading ---------------------------------------------------------------------------

int DialogContainer::leadingInteger(std::string_view text) {
    // Reads what it can and ignores the rest: " -12abc" gives -12, while "abc" and "--5" give 0,
    // because one sign at most is taken before the digits.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping after each digit keeps the next multiplication far from overflowing, however
        // long the text is. A huge negative number therefore ends at -2147483647.
        if (value > INT32_MAX) value = INT32_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

int DialogContainer::looseInteger(std::string_view text) {
    std::string_view t = core::trim(text);
    // "0x1F" gives 31. A bare "0x" is too short for this branch and reads as 0 below, and
    // hexadecimal digits that are missing or too many for an int leave value at 0.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        int value = 0;
        std::from_chars(t.data() + 2, t.data() + t.size(), value, 16);
        return value;
    }
    return leadingInteger(t);
}

DialogContainer::StagePtr DialogContainer::readStage(const qor::data::DataNode& node) {
    auto stage = DialogStage::create();
    const auto& v = *node.values;
    const auto text = [&v](std::string_view key) { return v.exists(key) ? v.get(key).toString() : std::string(); };
    // The fallback applies to a missing key alone. A key that is present without digits reads as
    // 0, which matters for backing: -1 asks for nothing, 0 takes the backdrop away.
    const auto number = [&](std::string_view key, int absent) { return v.exists(key) ? leadingInteger(text(key)) : absent; };
    stage->name = text("name");
    stage->portraitNumber = number("portrait", 0);
    stage->text = text("text");
    stage->battleName = text("battlename");
    stage->battleLevel = number("battlelevel", 0);
    stage->battlePortrait = text("battleportrait");
    stage->battleEndHealth = number("battleendhealth", 0);
    stage->battleWinText = text("battlewintext");
    stage->battleLoseText = text("battlelosetext");
    stage->battleFleeText = text("battlefleetext");
    stage->battleEnemyFleeText = text("battleenemyfleetext");
    // For this key, as for restart, finished, return and parallel, presence alone sets the flag;
    // the written value is not looked at.
    stage->forfeitQuest = v.exists("forfeitquest");
    stage->price = number("price", 0);
    stage->option = number("option", 0);
    stage->restart = v.exists("restart") ? 1 : 0;
    stage->finish = v.exists("finished") ? 1 : 0;
    stage->returnToQuestion = v.exists("return");
    stage->reward = text("payment");
    stage->setbranch = text("setbranch");
    stage->grantShip = number("grantship", 0);
    stage->parallel = v.exists("parallel");
    // Numbers that are left out leave no gap in the list: with just choice1 and choice3 written,
    // choice3 becomes the second entry.
    for (int d = 1; d <= MOST_CHOICES; ++d) {
        const std::string key = "choice" + std::to_string(d);
        if (v.exists(key)) stage->choices.push_back(text(key));
    }
    stage->backing = number("backing", -1);
    // Overrides a plain backing. A planet written as 3 is stored as 103, and buildBacking() takes
    // the 100 and one more off again to reach record index 2.
    if (v.exists("planetbackground")) stage->backing = looseInteger(text("planetbackground")) + TRADE_BACKING;
    return stage;
}

// Reports problems in the trace and changes nothing, so a dialog with faulty stages still plays.
void DialogContainer::checkFile(const qor::data::DataNode& root) const {
    for (std::size_t i = 0; i < root.children.size(); ++i) {
        const auto& dialog = *root.children[i];
        for (std::size_t j = 0; j < dialog.children.size(); ++j) {
            const auto& stage = *dialog.children[j];
            const std::string where = std::to_string(i) + "," + std::to_string(j) + stage.name;
            if (stage.getString("text").empty()) CORE_TRACE("Bad dialog stage: " + where);
            if (stage.getString("name").empty()) CORE_TRACE("Bad dialog stage: " + where);
        }
        // Names count from 1 while the index counts from 0, so the first dialog must carry number
        // 1 padded to four digits. One dialog too many or too few shifts the names after it, so
        // the check stops at the first mismatch.
        const int n = static_cast<int>(i) + 1;
        if (dialog.name != "Dialog" + qor::tools::HumanReadable::padInteger(n, 4)) {
            CORE_TRACE(dialog.name + "bad name starting at: " + std::to_string(i));
            return;
        }
    }
}

void DialogContainer::setup(int number, const std::string& file) {
    dialogNumber = number;
    dialogFile = file;
    stages.clear();
    const auto definition = definitions::quest::DialogDefinition::getFile(file);
    const auto root = definition ? definition->df : nullptr;
    if (root && !qor::Config::release) checkFile(*root);
    if (!root || number < 0 || number >= static_cast<int>(root->children.size())) {
        // Nothing to play: the dialog closes on its first tick.
        CORE_TRACE("No dialog " + std::to_string(number) + " in " + file);
    } else {
        // Parallel stages are joined in pairs. Of three in a row, the first is listed and becomes
        // the anchor, the second becomes its child, and the third starts a new pair. A stage that
        // is not parallel breaks the pairing. Children stay out of the list, so curStage and
        // questionStage do not count them.
        StagePtr anchor;
        for (const auto& node : root->children[static_cast<std::size_t>(number)]->children) {
            auto stage = readStage(*node);
            bool child = false;
            if (!stage->parallel) {
                anchor = nullptr;
            } else if (anchor) {
                anchor->parallelChildren.push_back(stage);
                anchor = nullptr;
                child = true;
            } else {
                anchor = stage;
            }
            if (!child) stages.push_back(stage);
            stage->alpha = 0;
        }
    }
    setLayerByName("gui7");
    // The buttons move from gui7, where the panel stays, to gui8. The first child is moved too, as
    // its layer is set separately from the button's.
    for (const auto& button : {next, skip}) {
        button->setLayerByName("gui8");
        if (button->children && !button->children->empty()) (*button->children)[0]->setLayerByName("gui8");
    }
}

// --- playing -----------------------------------------------------------------------------

void DialogContainer::_init() {
    fitToWidth(*conceptBacking);
    fitToWidth(*this);
}

bool DialogContainer::canCreateBacking() { return DialogView::installed().isDialogScene(getScene()); }

void DialogContainer::_update() {
    // Past the last stage, each tick calls remove() again: the first call starts the fade and the
    // later ones check whether it has ended. An empty list gets here on the first tick.
    if (curStage >= static_cast<int>(stages.size())) {
        remove();
        return;
    }
    auto& stage = *stages[static_cast<std::size_t>(curStage)];
    stage.updateCurrent();
    if (stage.backing >= 0) updateBacking(stage);
    if (stage.hasChoices()) {
        next->hide();
        skip->hide();
        const int c = stage.choicesHit();
        // Answers are counted from 0 here but from 1 in selectedChoice, where 0 means nothing was
        // answered yet. Both fields must be set before advance(), which uses them to choose the
        // next stage.
        if (c != -1) {
            selectedChoice = c + 1;
            questionStage = curStage;
            advance();
        }
        // A question can be left through its answers alone, so the Next and Skip clicks below are
        // not read.
        return;
    }
    next->show();
    skip->show();
    // The order of the test matters: finishText() is called on a click and not on every tick, and
    // its result decides whether that click moves on.
    if (next->getHelper()->mHit() && stage.finishText()) advance();
    if (skip->getHelper()->mHit()) doSkip();
}

void DialogContainer::updateBacking(DialogStage& stage) {
    const int value = stage.backing;
    stage.backing = -1;  // a stage asks for its backdrop once
    if (value == 0) {
        clearBacking();
        backingNumber = 0;
        return;
    }
    // Asking for the backdrop already shown keeps it instead of building it again. Where
    // canCreateBacking() says no, the request is dropped.
    if (value == backingNumber || !canCreateBacking()) return;
    buildBacking(value);
}

void DialogContainer::clearBacking() {
    if (backing)
        for (const auto& image : *backing) image->remove();
    // backingNumber is left to the callers: updateBacking() sets it to 0 and buildBacking() to the
    // new number.
    backing = nullptr;
}

void DialogContainer::buildBacking(int value) {
    const bool planet = value >= TRADE_BACKING;
    const auto& records = planet ? tradeCf->getHash() : cf->getHash();
    const int index = planet ? value - TRADE_BACKING - 1 : value - 1;
    // Checked before clearBacking(), so a number without a record leaves the old backdrop and its
    // number in place. Exactly 100 is such a number, as it gives index -1.
    if (index < 0 || index >= static_cast<int>(records.size())) {
        CORE_TRACE("No backdrop " + std::to_string(value));
        return;
    }
    clearBacking();
    const auto scene = getScene();
    auto built = base::SceneBuilder::buildScene(scene, *records[static_cast<std::size_t>(index)], !planet);
    auto kept = std::make_shared<std::vector<Ptr>>();
    for (const auto& image : built) {
        if (planet) image->tintr = image->tintg = image->tintb = 0.5;
        fitToWidth(*image);
        image->setLayerByName("gui6");
        const std::string imageName = image->vars->exists("imageName") ? image->vars->get("imageName").toString() : "";
        // These images were already built into the scene, so leaving them out of the kept list is
        // not enough; they have to be removed as well.
        if (contains(imageName, "firesmoke") || contains(imageName, "-icon")) {
            image->remove();
            continue;
        }
        kept->push_back(image);
    }
    // The sound hangs on the first image that was kept, so an empty backdrop has nothing to play
    // it.
    if (value == AMBIENT_BACKING && !kept->empty()) (*kept)[0]->getHelper()->loopSound("ambient-vellumar.mp3");
    newBacking = planet;
    backing = kept;
    backingNumber = value;
}

// Despite the name, this looks at the stage now showing. Questions, ship gifts, restarts and
// battles stop a skip there; payments, branch changes and forfeits do not, and still take effect
// because skipping goes through advance().
bool DialogContainer::canSkipNextStage() const {
    if (fakeRemoved || curStage >= static_cast<int>(stages.size())) return false;
    const auto& stage = *stages[static_cast<std::size_t>(curStage)];
    return stage.grantShip == 0 && !stage.hasChoices() && stage.restart == 0 && stage.battleLevel == 0;
}

void DialogContainer::doSkip() {
    // A stage that closes the dialog ends the skip: closing does not move on.
    while (canSkipNextStage()) advance();
}

// Numbers count from 1, so ship 1 is the first definition. The player gets a copy, which keeps the
// shared definition apart from the ship in use.
void DialogContainer::grantShip(int number) {
    const auto p = base::WorldData::runningPlayer();
    const auto& templates = definitions::ship::ShipDefinition::allDefinitions;
    if (!p || !templates || number < 1 || number > static_cast<int>(templates->size())) {
        CORE_TRACE("No ship to grant: " + std::to_string(number));
        return;
    }
    auto ship = qor::tools::Reflection::copyAs((*templates)[static_cast<std::size_t>(number - 1)]);
    if (!ship) return;
    ship->setupImages();
    // The old ship's equipment goes to the player's items before the ship is replaced below;
    // afterwards the list of what it carried would be out of reach.
    if (!p->ships.empty() && p->ships[0])
        for (const auto& item : p->ships[0]->equippedItems()) p->items.push_back(item);
    if (p->ships.empty())
        p->ships.push_back(ship);
    else
        p->ships[0] = ship;
    // Capital ships already in the scene are entities of their own and must be told about the new
    // definition; changing the player's list does not do that.
    if (const auto scene = getScene())
        for (const auto& e : *scene->entities->every<battle::CapitalShip>())
            std::static_pointer_cast<battle::CapitalShip>(e)->setDefinition(ship);
}

void DialogContainer::pay(const std::string& written) {
    // An amount too large for an int is clamped, no longer matches its own text and pays nothing:
    // "3000000000" reads as 2147483647. So does "5 gold", which reads as 5.
    const int amount = leadingInteger(written);
    // Only an amount written plainly pays: no sign in front, no leading zeros, no blanks.
    if (std::to_string(amount) != written) return;
    if (const auto p = base::WorldData::runningPlayer()) p->changeMoney(amount);
}

void DialogContainer::startBattle(const DialogStage& stage) {
    const auto& battles = PromptBattleView::installed();
    const auto battle = battles.makeBattle();
    auto enemy = std::make_shared<definitions::character::CharacterDefinition>();
    enemy->winText = stage.battleWinText;
    enemy->loseText = stage.battleLoseText;
    enemy->fleeText = stage.battleFleeText;
    enemy->enemyFleeText = stage.battleEnemyFleeText;
    enemy->targetShipLevel = stage.battleLevel;
    enemy->name = stage.battleName;
    enemy->portraitName = definitions::character::PortraitNames::getPortrait(stage.battleName);
    enemy->redoShip();
    battles.setEnemy(battle, enemy);
    battles.setEndHealth(battle, stage.battleEndHealth);
    battles.setQuestBattle(battle, true);
    const auto scene = getScene();
    // The battle is pushed on top of this scene, and advance() has the dialog stand at the
    // following stage. Without a scene or machine no battle starts, yet the dialog still moves on.
    if (const auto machine = scene ? scene->machine.lock() : nullptr) machine->pushScene(battle);
}

// curStage must point into the list; _update() and canSkipNextStage() check that before calling.
// The actions come before any jump, so a stage that is passed twice carries them out twice.
void DialogContainer::advance() {
    auto& stage = *stages[static_cast<std::size_t>(curStage)];
    stage.reset();
    if (stage.grantShip != 0) grantShip(stage.grantShip);
    const auto p = base::WorldData::runningPlayer();
    if (!stage.setbranch.empty()) {
        CORE_TRACE("setting branch to: " + stage.setbranch);
        // The branch is set before a possible forfeit below, so it lands on the quest that was
        // current when the stage was left.
        if (const auto quest = p ? p->getCurrentQuest() : nullptr) quest->branch = stage.setbranch;
    }
    if (!stage.reward.empty()) pay(stage.reward);
    if (stage.forfeitQuest && p) p->forfeitCurrentQuest();
    const int count = static_cast<int>(stages.size());
    // A restart, or an answer that returns to its question, shows that stage's answers again.
    if (stage.restart != 0 || (stage.returnToQuestion && questionStage >= 0 && questionStage < count)) {
        // Restart wins when a stage asks for both. The answer is marked as asked if the stage
        // shown is the question it belongs to, which can also be stage 0 after a restart.
        // Returning here means that a battle or finish on the same stage is not reached.
        curStage = stage.restart != 0 ? 0 : questionStage;
        auto& shown = *stages[static_cast<std::size_t>(curStage)];
        if (curStage == questionStage) shown.markAsked(selectedChoice - 1);
        shown.aboutToDisplay();
        return;
    }
    // A battle goes before finish: a stage with both starts the battle and moves on without
    // closing the dialog.
    if (stage.battleLevel != 0) {
        startBattle(stage);
        ++curStage;
    } else if (stage.finish != 0) {
        remove();
        return;
    } else {
        ++curStage;
    }
    // Passes over stages that belong to other answers. After answer 2, stages with options 1, 1,
    // 2, 3, 0 play the third and then the fifth, since option 0 belongs to no answer. The answer
    // stays in force until another question is answered.
    if (selectedChoice != 0)
        while (curStage < count && stages[static_cast<std::size_t>(curStage)]->option != 0 &&
               stages[static_cast<std::size_t>(curStage)]->option != selectedChoice)
            ++curStage;
    if (curStage < count) stages[static_cast<std::size_t>(curStage)]->aboutToDisplay();
}

void DialogContainer::remove(bool runHooks) {
    if (!fakeRemoved) {
        fakeRemoved = true;
        getGUIHelper()->fadeOut();
        conceptBacking->getGUIHelper()->fadeOut();
        return;
    }
    for (const auto& plugin : plugins) {
        const auto transition = std::dynamic_pointer_cast<qor::plugins::Transition>(plugin);
        // While the fade is still running nothing happens, and the caller has to try again later.
        if (transition && transition->fading <= 0) {
            Entity::remove(runHooks);
            return;
        }
    }
}

void DialogContainer::_remove() {
    if (const auto scene = getScene()) scene->guiLayerPop();
    // The buttons and stages are not children of this entity, so they are taken away by hand. The
    // panel is reopened last, after the dialog has given back its layer.
    next->remove();
    skip->remove();
    for (const auto& stage : stages) stage->remove();
    reopenPanel();
}

CORE_FIELDS(DialogContainer, stages, curStage, conceptBacking, skip, next, cf, tradeCf, selectedChoice, questionStage,
            panelType, fakeRemoved, backing, backingNumber, newBacking, dialogNumber, dialogFile)

}  // namespace dialog
