// The card of a captain's ship on the start map of the game's own data, with the game's
// fonts: hovered, it fades in with the captain's name, level and faction, each line inside
// the card's cover however long the name.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterDefinition.h"
#include "galaxy/NpcShipIcon.h"
#include "qor/InputManager.h"
#include "qor/flash/display/View.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Mouse.h"
#include "scenes/GalaxyScene.h"
#include "src/support/StartMap.h"
#include "support/TextBounds.h"

namespace {

class ShipCard : public support::StartMap {
protected:
    ShipCard() : StartMap("ship-card", 960, 600) {}
    void loadSheets() override { qor::resource::SpriteSheetCollection::create(); }
    void prepare(scenes::GalaxyScene& m) override { m.createNoShips = true; }
    void SetUp() override { openMap(60); }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            step();
            if (const auto place = machine->preRenderCycle) place();
        }
    }
    // A ship with a card, of a faction's plain kind, made by the map's own spawner.
    std::shared_ptr<galaxy::NpcShipIcon> captainsShip() {
        for (int tries = 0; tries < 200; ++tries) {
            const auto ship = map->createNpcShip(false, true);
            if (!ship) continue;
            tick();  // it sets itself up on its first tick
            if (ship->canDisplayInfo) return ship;
            ship->remove();
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(ShipCard, EveryLineOfAHoveredShipsCardLiesInsideItsCover) {
    for (const std::string name : {"Bo", "Logistics Chief Omar Bell", "Quartermaster General Ysolde Harrowmere"}) {
        SCOPED_TRACE(name);
        const auto ship = captainsShip();
        ASSERT_TRUE(ship);
        ship->character->name = name;
        // The ship held in an empty part of the view, away from every planet, the pointer on its
        // picture.
        ship->onPlanet = ship->target = nullptr;
        ship->flyQueue = std::make_shared<std::vector<int>>();
        const auto& camera = *map->view->camera;
        auto& mouse = *qor::InputManager::mouse;
        for (int i = 0; i < 90; ++i) {
            ship->position->setValues(camera.x + 820, camera.y + 130);
            tick();
            mouse.handleMouseMove(static_cast<int>(ship->shipBody->getGlobalX() - camera.x),
                                  static_cast<int>(ship->shipBody->getGlobalY() - camera.y));
        }
        ASSERT_TRUE(ship->lines) << "the card is shown";
        const auto& cover = ship->lines->front();
        const auto box = support::boundsOf(*cover, *map);
        int shown = 0;
        for (const auto& text : support::laidOutTexts(*map)) {
            if (text.owner->parent.lock() != ship || text.owner->alpha < 0.9) continue;
            ++shown;
            EXPECT_TRUE(box.contains(text.box)) << text << " outside the cover " << box;
        }
        EXPECT_EQ(shown, 3) << "the name, the level and the faction";
        mouse.handleMouseMove(0, 0);
        ship->remove();
        tick(20);
    }
}
