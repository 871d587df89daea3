// The system's overview on the start map of the game's own data, used as a player uses it:
// opened by its tab, dragged about (within the window, out of it and let go there),
// a planet's mark clicked to fly there, every time; it opens on the whole system wherever the
// ship stands; and Esc closes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "gui/MinimizingButton.h"
#include "gui/PlayerUserInterface.h"
#include "panels/GalaxyMapPanel.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Mouse.h"
#include "src/support/StartMap.h"

namespace {

using panels::GalaxyMapPanel;

class MapOverview : public support::StartMap {
protected:
    MapOverview() : StartMap("overview", 960, 600) {}
    void loadSheets() override { qor::resource::SpriteSheetCollection::create(); }
    // No chance meeting takes the input.
    void prepare(scenes::GalaxyScene& m) override { m.createNoShips = true; }
    void SetUp() override { openMap(60); }

    // Ticks as the machine runs them, each with its frame's placing of the pictures.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            step();
            if (const auto place = machine->preRenderCycle) place();
        }
    }
    static qor::tools::Mouse& mouse() { return *qor::InputManager::mouse; }
    void click(int x, int y) {
        mouse().handleMouseMove(x, y);
        mouse().handleMouseDown();
        mouse().handleMouseClick(x, y);
        tick();
        mouse().handleMouseUp();
        tick();
    }
    // A press at `from`, held while the pointer moves to `to` in ten steps, let go there.
    void drag(int fromX, int fromY, int toX, int toY) {
        mouse().handleMouseMove(fromX, fromY);
        tick();
        mouse().handleMouseDown();
        mouse().handleMouseClick(fromX, fromY);
        tick();
        for (int k = 1; k <= 10; ++k) {
            mouse().handleMouseMove(fromX + (toX - fromX) * k / 10, fromY + (toY - fromY) * k / 10);
            tick();
        }
        mouse().handleMouseUp();
        tick(150);  // the map glides to rest
    }
    std::shared_ptr<GalaxyMapPanel> overview() const {
        for (const auto& e : *map->entities->every<GalaxyMapPanel>())
            if (!e->_removed) return std::static_pointer_cast<GalaxyMapPanel>(e);
        return nullptr;
    }
    std::shared_ptr<GalaxyMapPanel> openOverview() {
        map->playerUserInterface->setActiveTabByName("Map");
        tick(10);
        return overview();
    }
    // The marks whose planet picture stands wholly inside the map's window, where a click lands.
    static std::vector<qor::game::Entity::Ptr> marksInTheWindow(const GalaxyMapPanel& panel) {
        std::vector<qor::game::Entity::Ptr> inside;
        for (const auto& mark : panel.planetIcons) {
            const double x = mark->position->x, y = mark->position->y;
            if (x > 166 && x < 744 && y > 62 && y < 508) inside.push_back(mark);
        }
        return inside;
    }
    bool headingFor(const std::shared_ptr<galaxy::PlanetIcon>& planet) const {
        const auto& ship = *map->playerIcon;
        const auto end = ship.flyQueue && !ship.flyQueue->empty() ? ship.flyQueue->back() : ship.target;
        return end == planet;
    }
};

}  // namespace

TEST_F(MapOverview, AClickOnAPlanetFliesThereAfterEveryKindOfDrag) {
    struct Drag {
        const char* name;
        int fromX, fromY, toX, toY;
    } drags[] = {
        {"none", 0, 0, 0, 0},
        {"within the window", 600, 450, 500, 380},
        {"out of the window and let go there", 500, 300, 60, 580},
        {"the other way", 300, 150, 450, 250},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.name);
        auto panel = openOverview();
        ASSERT_TRUE(panel) << "the Map tab opens the overview";
        if (d.fromX) drag(d.fromX, d.fromY, d.toX, d.toY);
        auto marks = marksInTheWindow(*panel);
        ASSERT_FALSE(marks.empty());
        // The farthest mark from the ship, whose planet the ship is not on or bound for.
        const auto& mark = marks.back();
        const auto planet = mark->vars->get("planeticon").as<galaxy::PlanetIcon>();
        ASSERT_TRUE(planet);
        click(static_cast<int>(mark->position->x), static_cast<int>(mark->position->y));
        EXPECT_TRUE(panel->_removed) << "the map closes";
        if (planet != map->playerIcon->onPlanet) {
            EXPECT_TRUE(headingFor(planet)) << planet->name;
        }
        tick(30);
    }
}

// The overview opens on all of the system where its window holds it, with the ship at the
// system's western edge or its eastern (a ship at the edge once left half the map out); a
// system wider than the window leaves no empty side while more of it lies beyond the other.
TEST_F(MapOverview, ItOpensOnTheWholeSystemWhereverTheShipStands) {
    std::shared_ptr<galaxy::PlanetIcon> west, east;
    {
        const auto panel = openOverview();
        ASSERT_TRUE(panel);
        for (const auto& mark : panel->planetIcons) {
            const auto p = mark->vars->get("planeticon").as<galaxy::PlanetIcon>();
            if (!west || p->position->x < west->position->x) west = p;
            if (!east || p->position->x > east->position->x) east = p;
        }
        panel->remove();
        tick(10);
    }
    ASSERT_TRUE(west && east);
    for (const auto& at : {west, east}) {
        SCOPED_TRACE(at->name);
        map->playerIcon->position->x = at->position->x;
        map->playerIcon->position->y = at->position->y;
        auto panel = openOverview();
        ASSERT_TRUE(panel);
        double left = 1e9, right = -1e9;
        for (const auto& mark : *panel->map->children) {
            if (mark->rotation != 0) continue;  // the lanes run between the marks
            const double half = mark->getWidth() * std::abs(mark->scaleX) / 2;
            left = std::min(left, mark->position->x - half);
            right = std::max(right, mark->position->x + half);
        }
        constexpr double WINDOW_LEFT = 146, WINDOW_RIGHT = 146 + 618;
        if (right - left <= WINDOW_RIGHT - WINDOW_LEFT) {
            EXPECT_GE(left, WINDOW_LEFT);
            EXPECT_LE(right, WINDOW_RIGHT);
        } else {
            constexpr double MARGIN = GalaxyMapPanel::FRAME_MARGIN + 0.5;
            EXPECT_LE(left, WINDOW_LEFT + MARGIN) << "no empty side on the left";
            EXPECT_GE(right, WINDOW_RIGHT - MARGIN) << "no empty side on the right";
        }
        panel->remove();
        tick(10);
    }
}

TEST_F(MapOverview, EscClosesTheOverviewAndTheTabCanOpenItAgain) {
    auto panel = openOverview();
    ASSERT_TRUE(panel);
    auto& keys = *qor::InputManager::keyboard;
    keys.HandleKeyDown(qor::Key::ESCAPE);
    tick();
    keys.HandleKeyUp(qor::Key::ESCAPE);
    tick(5);
    EXPECT_TRUE(panel->_removed);
    EXPECT_FALSE(map->playerUserInterface->activeTab) << "the tab is let go";
    EXPECT_TRUE(openOverview()) << "and opens it again";
}
