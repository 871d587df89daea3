#pragma once
// What the bridge devices do in battle: bombs, drones and flares launched from the ship,
// shields, overclock and stuns, the fear and flight devices, the distress call and the
// tractor sweep. The devices are records below the battle; install gives the record floor
// these acts once at start-up (definitions::item::ItemActions), and a device's use runs them
// on the ship that uses it. A device given no ship (the map's ability icons give none) does
// nothing here.

namespace battle {

class BridgeDeviceActs {
public:
    static void install();
};

}  // namespace battle
