#include "panels/QuestPanel.h"

#include <algorithm>

#include "base/WorldData.h"
#include "core/RandomAside.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/StepWait.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"

namespace panels {

using qor::game::Entity;

namespace {

constexpr int TITLE_WIDTH = 460;
constexpr int TEXT_WIDTH = 560;
constexpr int LINE_MARGIN = 24;  // a box's lines start this far inside its left edge
constexpr int COUNT_RISE = 12;   // the completed count stands this far above the divider
constexpr std::uint32_t QUEST_WHITE = 0xFFFFFFFFu;

Entity::Ptr text(const std::string& line, int size, int colour, double handleX) {
    auto e = Entity::create();
    e->setLayerByName("gui5");
    e->getHelper()->setText(line, size, colour);
    e->setHandleX(handleX);
    return e;
}

}  // namespace

std::shared_ptr<QuestPanel> QuestPanel::create() {
    auto panel = std::make_shared<QuestPanel>();
    panel->construct();
    return panel;
}

void QuestPanel::construct() {
    PanelBase::construct();
    typeName = "Missions";
    const auto player = base::WorldData::runningPlayer();
    if (player)
        for (std::size_t k = 0; k < player->quests.size(); ++k)
            if (player->quests[k]) addQuest(player->quests[k], k + 1 == player->quests.size());
    if (questItems.empty()) addChild(text("Hang around at bars to find missions.", 12, qor::Config::defaultTextColor, 0), -70, 30);
    addCompletedCount(player ? player->completedQuestCount() : 0);
}

// The count stands on the divider's row above the boxes, its right end in line with their
// text: lower, the top box would cover it.
void QuestPanel::addCompletedCount(int done) {
    completedCount = text("Side Quests Completed: " + std::to_string(done) + "/" +
                          std::to_string(definitions::quest::QuestDefinition::totalQuestCount()),
                      12, static_cast<int>(QUEST_WHITE), 1);
    completedCount->setIsScreenCoordinates(true);
    const auto box = qor::resource::Resources::getImage("shop-bigcontainer0001.png");
    const double right = ROW_X + totalOffsetX + (box ? box->getWidth() / 2 : TEXT_WIDTH / 2.0) - LINE_MARGIN;
    const double y = (tabContainer ? tabContainer->position->y : scrollAreaStart) - COUNT_RISE;
    // A child's offset is stretched by the panel's own scale.
    const double sx = scaleX != 0 ? scaleX : 1, sy = scaleY != 0 ? scaleY : 1;
    Entity::addChild(completedCount, (right - position->x) / sx, (y - position->y) / sy);
}

void QuestPanel::addLine(Entity& box, const std::string& line, double y, bool title) {
    auto e = title ? text(line, 16, static_cast<int>(QUEST_WHITE), -1) : text(line, 12, qor::Config::defaultTextColor, -1);
    e->viewportY1 = box.viewportY1;
    e->viewportY2 = box.viewportY2;
    e->setIsScreenCoordinates(true);
    box.addChild(e, -box.getWidth() / 2 + LINE_MARGIN, y - box.getHeight() / 2 + 28);
}

void QuestPanel::addQuest(const Quest& quest, bool current) {
    auto box = Entity::create();
    box->setLayerByName("gui5");
    box->setIsScreenCoordinates(true);
    box->viewportY1 = scrollAreaStart;
    box->viewportY2 = scrollAreaEnd;
    box->setImage(qor::resource::Resources::getImage(current ? "shop-bigcontainer0002.png" : "shop-bigcontainer0001.png"));
    questItems.push_back(box);
    boxQuests.push_back(quest);
    using qor::tools::HumanReadable;
    const auto titles = HumanReadable::splitIntoPixelLines(quest->name, " ", TITLE_WIDTH, 16);
    for (std::size_t i = 0; i < titles.size(); ++i) addLine(*box, titles[i], 20 * static_cast<double>(i), true);
    const double top = 20 * static_cast<double>(titles.size());
    auto lines = HumanReadable::splitIntoPixelLines(quest->getInstructions(), " ", TEXT_WIDTH, 12);
    for (std::size_t j = 0; j < lines.size(); ++j) addLine(*box, lines[j], 14 * static_cast<double>(j) + top);
    if (const auto wait = waitText(quest); !wait.empty()) {
        // The wait's lines only tell the player: they draw their animation phases aside.
        const core::RandomAside aside;
        for (const auto& line : HumanReadable::splitIntoPixelLines(wait, " ", TEXT_WIDTH, 12)) {
            addLine(*box, line, 14 * static_cast<double>(lines.size()) + top);
            lines.push_back(line);
        }
    }
    auto button = Entity::create();
    button->setLayerByName("gui5");
    button->setImage(qor::resource::Resources::getImage("button0002.png"));
    button->getHelper()->setupButton("Forfeit", "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
    button->viewportY1 = scrollAreaStart;
    button->viewportY2 = scrollAreaEnd;
    button->setIsScreenCoordinates(true);
    box->addChild(button, box->getWidth() / 2 - 17 - button->getWidth() / 2 - 4,
                  box->getHeight() / 2 - 12 - button->getHeight() / 2 - 4);
    if (quest->mainQuest) button->hide();
    forfeitButtons.push_back(button);
    scrollingExtent += BOX_SPACING;
}

// What the mission's step waits on, under its instruction: the job that runs before it, or
// what its own step needs (a place above the captain's Navigation, a sum of money).
std::string QuestPanel::waitText(const Quest& quest) const {
    const auto player = base::WorldData::runningPlayer();
    if (!player) return "";
    const auto wait = definitions::quest::StepWait::of(quest, *player);
    if (wait.kind == definitions::quest::StepWait::Kind::Job)
        return "Complete or forfeit your current mission, " + wait.jobName() + ", to continue.";
    return wait.text(*player);
}

// The box's own mission is given up, wherever it now stands in the player's list; a main
// mission, or one already gone, stays as it is.
void QuestPanel::forfeit(std::size_t k) {
    forfeitButtons[k]->hide();
    const auto quest = boxQuests[k];
    if (!quest || quest->mainQuest) return;
    questItems[k]->remove();
    if (const auto player = base::WorldData::runningPlayer()) std::erase(player->quests, quest);
    forfeitButtons.erase(forfeitButtons.begin() + static_cast<std::ptrdiff_t>(k));
    questItems.erase(questItems.begin() + static_cast<std::ptrdiff_t>(k));
    boxQuests.erase(boxQuests.begin() + static_cast<std::ptrdiff_t>(k));
}

void QuestPanel::_update() {
    for (std::size_t k = 0; k < forfeitButtons.size(); ++k) {
        if (forfeitButtons[k]->isHidden() || !forfeitButtons[k]->getHelper()->mHit()) continue;
        forfeit(k);
        break;
    }
    arrange(questItems, BOX_SPACING, true);
    PanelBase::_update();
}

void QuestPanel::_remove() {
    for (const auto& box : questItems) box->remove();
    PanelBase::_remove();
}

CORE_REGISTER(QuestPanel) { CORE_ADD_FIELDS(QuestPanel, questItems, forfeitButtons) }

}  // namespace panels
