// The port as a player meets it, the whole program headless on the scripts of tests/fixtures/:
// a notice's closing hands the input back to the port (its tabs and keys answer again), a
// panel opened by its key leaves the tabs awake over it, and a talk begun in the bar ends in
// the bar, whose rows stand where they stood, and opened again it shows them in the same order
// (the accepted job's giver first); a short press on a market arrow is one step, and the
// wheel rolled towards the player moves down the dealer's list.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "definitions/TradeableDefinition.h"
#include "definitions/quest/BarPerson.h"
#include "docked/ShopItem.h"
#include "gui/VerticalSlider.h"
#include "panels/BarItem.h"
#include "panels/BarPanel.h"
#include "panels/CommodityMarket.h"
#include "panels/PanelBase.h"
#include "panels/ShipItems.h"
#include "platform/Lib.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "support/GameRun.h"

namespace {

// The panel open in the scene on top, by its tab's name ("" for none).
std::string openPanel() {
    const auto scene = qor::Machine::currentScene;
    if (!scene) return "";
    for (const auto& e : *scene->entities->every<panels::PanelBase>())
        if (!e->_removed) return std::static_pointer_cast<panels::PanelBase>(e)->typeName;
    return "";
}

// The names on the open bar's rows, top to bottom.
std::vector<std::string> barRows() {
    std::vector<std::string> names;
    const auto scene = qor::Machine::currentScene;
    if (!scene) return names;
    for (const auto& e : *scene->entities->every<panels::BarPanel>()) {
        if (e->_removed) continue;
        for (const auto& row : std::static_pointer_cast<panels::BarPanel>(e)->allBarItems)
            names.push_back(row->bp ? row->bp->name : "");
    }
    return names;
}

// Runs the script, noting at the given ticks what the test asks.
std::map<int, std::string> playNoting(const std::string& script, int ticks, const std::string& shot,
                                      const std::map<int, std::function<std::string()>>& notes, unsigned seed = 5) {
    support::GameRun game("port-run");
    std::map<int, std::string> seen;
    platform::Lib::setTickHook([&](int tick) {
        if (const auto found = notes.find(tick); found != notes.end()) seen[tick] = found->second();
    });
    game.play(script, ticks, shot, seed);
    return seen;
}

// The open panel of that kind in the scene on top, if any.
template <class Panel>
std::shared_ptr<Panel> openPanelOf() {
    const auto scene = qor::Machine::currentScene;
    if (!scene) return nullptr;
    for (const auto& e : *scene->entities->every<Panel>())
        if (!e->_removed) return std::static_pointer_cast<Panel>(e);
    return nullptr;
}

// The amount chosen on the market's row of that good.
std::string amountOf(const std::string& good) {
    if (const auto market = openPanelOf<panels::CommodityMarket>())
        for (const auto& row : market->shopItems)
            if (const auto t = row->tag.as<definitions::TradeableDefinition>(); t && t->getName() == good)
                return std::to_string(row->amount);
    return "no row";
}

std::string joined(const std::vector<std::string>& names) {
    std::string all;
    for (const auto& n : names) all += n + "; ";
    return all;
}

TEST(PortRun, AfterTheLowMoneyNoticeTheTabsAndKeysAnswerAndAKeysPanelLeavesTheTabsAwake) {
    const auto seen = playNoting("port-notice.txt", 2650, "port-notice-end.png",
                                 {{2090, openPanel}, {2290, openPanel}, {2390, openPanel}, {2540, openPanel},
                                  {2630, openPanel}},
                                 3);
    EXPECT_EQ(seen.at(2090), "Ships") << "the notice stands over the shipyard";
    EXPECT_EQ(seen.at(2290), "Market") << "the Market tab answered after the notice";
    EXPECT_EQ(seen.at(2390), "Mechanic") << "the key M changed the panel as its tab would";
    EXPECT_EQ(seen.at(2540), "Ships") << "the key S opened the shipyard";
    EXPECT_EQ(seen.at(2630), "Market") << "the tabs answer over a panel opened by its key";
}

TEST(PortRun, ATalkBegunInTheBarEndsInTheBarWithItsRowsInPlace) {
    const auto seen = playNoting("bar-talk.txt", 3360, "bar-talk-end.png",
                                 {{2800, [] { return joined(barRows()); }},
                                  {3150, openPanel},
                                  {3151, [] { return joined(barRows()); }},
                                  {3340, [] { return joined(barRows()); }}});
    const std::string giver = "Hobb Tyn; ";
    const std::string before = seen.at(2800);
    ASSERT_NE(before.find(giver), std::string::npos) << "the bar is open before the talk, the giver in it: " << before;
    EXPECT_EQ(seen.at(3150), "Bar") << "Skip ended the talk in the bar";
    EXPECT_EQ(seen.at(3151), before) << "the rows stand where they stood";
    // Opened again: the same rows in the same order, but that the accepted job's giver leads.
    std::string others = before;
    others.erase(others.find(giver), giver.size());
    EXPECT_EQ(seen.at(3340), giver + others);
}

// The rule of a market arrow, through the platform's own events: a press of 0.3 s is one
// step, one held past 0.4 s repeats; and the dealer's list follows the wheel, rolled towards
// the player, down from its top.
TEST(PortRun, AShortPressIsOneStepAndTheWheelMovesDownTheDealersList) {
    const auto scroll = [] {
        const auto dealer = openPanelOf<panels::ShipItems>();
        return dealer && dealer->slider ? std::to_string(dealer->slider->scroll) : std::string("no list");
    };
    const auto seen = playNoting("press-and-wheel.txt", 2240, "press-and-wheel.png",
                                 {{2009, [] { return amountOf("Callisto Gas"); }},
                                  {2055, [] { return amountOf("Callisto Gas"); }},
                                  {2130, [] { return amountOf("Callisto Gas"); }},
                                  {2205, scroll},
                                  {2230, scroll}},
                                 3);
    EXPECT_EQ(seen.at(2009), "0");
    EXPECT_EQ(seen.at(2055), "1") << "a press of 0.3 s is one step";
    EXPECT_GT(std::stoi(seen.at(2130)), 2) << "a press held past 0.4 s repeats";
    EXPECT_EQ(seen.at(2205), std::to_string(0.0)) << "the list opens at its top";
    ASSERT_NE(seen.at(2230), "no list");
    EXPECT_GT(std::stod(seen.at(2230)), 0) << "three steps towards the player moved down the list";
}

}  // namespace
