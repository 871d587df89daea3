#pragma once
// A world for the player's and captains' tests: the standard item file with a gun at 39,
// and a ship file of 24 scouts (the start ship at 22 holds 30 units of cargo, hull 11 a
// spawn level of 7), built into a running world whose player is a new one.

#include <string>

#include "src/definitions/ItemWorld.h"

namespace player_test {

inline std::string playerShips() {
    std::string ships;
    for (int i = 0; i < 24; ++i) {
        const std::string cargo = i == 22 ? "30" : "10";
        const std::string spawn = i == 11 ? "7" : std::to_string(i % 5);
        ships += items_test::shipRecord("Scout", {{"cargo", cargo}, {"spawnLevel", spawn}, {"health", "100"}});
    }
    return ships;
}

inline std::string playerItems() {
    return items_test::standardItems(items_test::skipRecord() + items_test::skipRecord() +
                                     items_test::itemRecord("Twin Repeater", "ArmorLaser", {{"damage", "9"}}));
}

inline void build(items_test::ItemWorld& world) { world.build(playerItems(), playerShips()); }

}  // namespace player_test
