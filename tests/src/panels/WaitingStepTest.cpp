// What the screens tell a captain whose quest step waits, on the start system's map from the
// game's own data in a 1382x864 window: under the instruction, the tracker and the Missions tab
// say what the step waits on and how to get past it (a place above the captain's Navigation,
// the job that runs first), and drop it once the step can go on; every such text lies inside
// the window and inside its box (build/waiting-tracker.png, build/waiting-missions.png); and
// the tracker's words stay readable over what the map shows under them, clear of its arrows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/QuestLogic.h"
#include "core/Text.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/quest/QuestStageFlyOverPlanet.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "gui/PlayerUserInterface.h"
#include "panels/QuestPanel.h"
#include "platform/Lib.h"
#include "qor/Config.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "scenes/GalaxyScene.h"
#include "support/Screenshot.h"
#include "support/TextBounds.h"
#include "src/support/StartMap.h"

using definitions::character::PlayerDefinition;
using definitions::quest::QuestDefinition;

namespace {

std::string textOf(const qor::game::Entity& e) {
    return e.vars->exists("oldText") ? e.vars->get("oldText").toString() : std::string();
}

class WaitingStep : public support::StartMap {
protected:
    WaitingStep() : StartMap("waiting", WIDTH, HEIGHT) {
        qor::Config::devicePixelWidth = WIDTH;
        qor::Config::devicePixelHeight = HEIGHT;
        qor::Config::deviceGameWidthRatio = static_cast<double>(WIDTH) / qor::Config::gameWindowWidth;
        qor::Config::deviceGameHeightRatio = static_cast<double>(HEIGHT) / qor::Config::gameWindowHeight;
    }
    static constexpr int WIDTH = 1382, HEIGHT = 864;

    std::shared_ptr<QuestDefinition> story = quest("The Long Road", "Fly out there and hold position", true);
    // The story's goal: the nearest Navigation level above 2, out of reach of a captain of the
    // first level whatever his points.
    std::shared_ptr<galaxy::PlanetIcon> far;

    void loadSheets() override {
        qor::resource::SpriteSheetCollection::createWith({"interface", "icons", "galaxy", "galaxy0001", "shipicons"});
    }
    void SetUp() override {
        openMap(30);
        for (const auto& p : map->allPlanets)
            if (p->definition && !p->isJumpGate && p->definition->minimumSkill > 2 &&
                (!far || p->definition->minimumSkill < far->definition->minimumSkill))
                far = p;
        ASSERT_TRUE(far) << "the start system has a place a new captain cannot reach";
        flyTo(*story, far->definition->number);
        player().quests = {story};
        step();
    }
    PlayerDefinition& player() const { return *world->player; }
    int level() const { return far->definition->minimumSkill; }

    static std::shared_ptr<QuestDefinition> quest(const std::string& name, const std::string& step, bool main) {
        auto q = std::make_shared<QuestDefinition>();
        q->name = name;
        q->mainQuest = main;
        auto fly = std::make_shared<definitions::quest::QuestStageFlyOverPlanet>();
        fly->description = step;
        q->stages = {fly};
        return q;
    }
    static void flyTo(QuestDefinition& q, int dock) {
        std::static_pointer_cast<definitions::quest::QuestStageFlyOverPlanet>(q.stages[0])->planet = dock;
    }
    void frame() {
        if (const auto root = platform::Lib::current()) root->graphics().clear();
        if (const auto cycle = machine->preRenderCycle) cycle();
        machine->render();
    }
    // The help box's lines, in order.
    std::vector<std::string> tracker() const {
        std::vector<std::string> lines;
        if (const auto& shown = map->questLogic->helpBoxLines)
            for (const auto& line : *shown) lines.push_back(textOf(*line));
        return lines;
    }
    // The lines after the instruction's, joined as one text each wait was wrapped from.
    static std::string joined(const std::vector<std::string>& lines, std::size_t from) {
        std::string text;
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (!text.empty()) text += ' ';
            text += core::trim(lines[i]);
        }
        return text;
    }
    std::string needs(const std::string& how) const {
        return far->name + " needs Navigation Level " + std::to_string(level()) + " (you have " +
               std::to_string(player().skills[PlayerDefinition::SKILL_NAVIGATION]) + "): " + how;
    }
    std::shared_ptr<panels::QuestPanel> missions() {
        map->playerUserInterface->setActiveTabByName("Missions");
        for (int i = 0; i < 5; ++i) step();
        for (const auto& e : *map->entities->every<panels::QuestPanel>())
            if (!e->_removed) return std::static_pointer_cast<panels::QuestPanel>(e);
        return nullptr;
    }
    // Every text of the scene inside the window; those of the entity inside its box too.
    void expectInside(const qor::game::Entity& box, bool withinBox) {
        frame();
        const auto texts = support::laidOutTexts(*map);
        const auto under = support::textsUnder(texts, box);
        EXPECT_FALSE(under.empty());
        for (const auto& text : under) {
            EXPECT_TRUE(support::window().contains(text.box)) << text;
            if (withinBox) {
                EXPECT_TRUE(support::boundsOf(box, *map).contains(text.box)) << "in its box: " << text;
            }
        }
    }
};

}  // namespace

TEST_F(WaitingStep, ThePlaceOutOfReachIsNamedWithItsLevelAndTheWayToIt) {
    const std::string gainALevel = "gain a level (trade or fight) for skill points.";
    const std::string spendPoints = "spend skill points on Navigation in the Player tab.";
    struct Case {
        int level, navigation, points;
        const std::string& how;
    };
    // A point goes to a skill only below twice the captain's level.
    for (const Case& c : {Case{1, 1, 0, gainALevel}, Case{2, 1, 5, spendPoints}, Case{1, 2, 5, gainALevel}}) {
        player().level = c.level;
        player().skills[PlayerDefinition::SKILL_NAVIGATION] = c.navigation;
        player().freeSkillPoints = c.points;
        step();
        const auto lines = tracker();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Fly out there and hold position");
        EXPECT_EQ(joined(lines, 1), needs(c.how));
    }
    expectInside(*map->questLogic->helpBox, false);
    EXPECT_TRUE(support::screenshot("waiting-tracker.png")) << platform::Lib::lastError();

    const auto panel = missions();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->questItems.size(), 1u);
    std::vector<std::string> box;
    for (const auto& child : *panel->questItems[0]->children)
        if (const auto text = textOf(*child); !text.empty() && text != "Forfeit") box.push_back(text);
    ASSERT_GE(box.size(), 3u);
    EXPECT_EQ(box[1], "Fly out there and hold position.");
    EXPECT_EQ(joined(box, 2), needs(gainALevel));
    expectInside(*panel->questItems[0], true);
    EXPECT_TRUE(support::screenshot("waiting-missions.png")) << platform::Lib::lastError();

    player().skills[PlayerDefinition::SKILL_NAVIGATION] = level();
    step();
    EXPECT_EQ(tracker(), std::vector<std::string>{"Fly out there and hold position"}) << "the step can go on";
}

TEST_F(WaitingStep, TheStoryWaitingBehindAJobNamesTheJobAndHowToEndIt) {
    player().skills[PlayerDefinition::SKILL_NAVIGATION] = level();
    auto job = quest("Cold Crates", "Carry the crates", false);
    flyTo(*job, far->definition->number);
    player().quests = {story, job};
    step();
    step();
    EXPECT_EQ(joined(tracker(), 1), "The Long Road goes on once Cold Crates is done or forfeited (Missions tab).");
    expectInside(*map->questLogic->helpBox, false);

    const auto panel = missions();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->questItems.size(), 2u);
    std::string last;
    for (const auto& child : *panel->questItems[0]->children)
        if (const auto text = textOf(*child); !text.empty() && text != "Forfeit") last = text;
    EXPECT_EQ(last, "Complete or forfeit your current mission, Cold Crates, to continue.");
    expectInside(*panel->questItems[0], true);

    player().quests = {story};
    step();
    EXPECT_EQ(tracker(), std::vector<std::string>{"Fly out there and hold position"}) << "the job is gone";
}

namespace {

// The tracker's words as laid out on the frame.
std::vector<support::LaidOutText> trackerWords(scenes::GalaxyScene& map) {
    map.questLogic->helpBox->preRender();
    return support::textsUnder(support::laidOutTexts(map), *map.questLogic->helpBox);
}

}  // namespace

// The tracker reads cleanly over whatever the map shows in its corner: a place out of reach
// standing under its words, no-travel sign and all, is dimmed under the tracker's plate and its
// arrow waits below the words; a step with nothing to point at has its arrow clear of the last
// word (build/tracker-over-a-place.png).
TEST_F(WaitingStep, TheTrackersWordsStayClearOfItsArrowsAndOfThePlaceUnderThem) {
    step();
    frame();
    const auto words = trackerWords(*map);
    ASSERT_GE(words.size(), 2u) << "the instruction and what it waits on";
    // The place and its sign, moved under the middle of the second line.
    const auto& camera = *map->view->camera;
    const double x = (words[1].box.left + words[1].box.right) / 2 + camera.x;
    const double y = (words[1].box.top + words[1].box.bottom) / 2 + camera.y;
    ASSERT_TRUE(far->noTravelEntity) << "the place shows its no-travel sign";
    for (const auto& e : {qor::game::Entity::Ptr(far), far->noTravelEntity, far->noTravelShrowd}) {
        e->position->x = x;
        e->position->y = y;
    }
    for (int i = 0; i < 5; ++i) step();
    frame();
    const auto shot = support::screenshot("tracker-over-a-place.png");
    ASSERT_TRUE(shot);
    const double unit = shot->width() / 960.0;
    const auto isSignRed = [](std::uint32_t p) {
        const unsigned r = (p >> 16) & 0xFFu, g = (p >> 8) & 0xFFu, b = p & 0xFFu;
        return r > 150 && g < 110 && b < 110;
    };
    int red = 0;
    for (const auto& word : trackerWords(*map))
        for (int py = static_cast<int>(word.box.top * unit); py < static_cast<int>(word.box.bottom * unit); ++py)
            for (int px = static_cast<int>(word.box.left * unit); px < static_cast<int>(word.box.right * unit); ++px)
                red += isSignRed(shot->getPixel32(px, py)) ? 1 : 0;
    EXPECT_EQ(red, 0) << "the sign's red shows through the tracker's words";
    ASSERT_TRUE(map->questLogic->pointers && map->questLogic->pointers->size() == 1u);
    const auto arrow = support::boundsOf(*map->questLogic->pointers->front(), *map);
    for (const auto& word : trackerWords(*map)) EXPECT_FALSE(arrow.overlaps(word.box)) << "the place's arrow: " << word;

    // A step with nothing of its own to point at points at the tracker: right of its words.
    auto relay = std::make_shared<QuestDefinition>();
    relay->name = "The Relay";
    relay->mainQuest = true;
    relay->stages = {std::make_shared<definitions::quest::QuestStage>()};
    relay->stages[0]->description = "Carry 10 water and 10 ore to fit out the listening relay";
    player().quests = {relay};
    for (int i = 0; i < 5; ++i) step();
    frame();
    ASSERT_EQ(relay->stages[0]->markerEntity.lock(), map->questLogic->helpBox);
    ASSERT_EQ(map->questLogic->pointers->size(), 1u);
    const auto& pointer = *map->questLogic->pointers->front();
    const auto clear = support::boundsOf(pointer, *map);
    for (const auto& word : trackerWords(*map)) EXPECT_FALSE(clear.overlaps(word.box)) << "the box's arrow: " << word;
}
