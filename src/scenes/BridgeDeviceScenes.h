#pragma once
// The bridge devices and the scenes: which scene is a battle, the galaxy map or a dock at a
// dead planet, whether the player's map ship has somewhere to go, and the acts of the devices
// used there: the warp drive on the map, and the mining and search pods sent down from a
// dead planet's dock. The devices are records below the scenes; install gives the record
// floor these once at start-up (definitions::item::ItemActions).

namespace scenes {

class BridgeDeviceScenes {
public:
    static void install();
};

}  // namespace scenes
