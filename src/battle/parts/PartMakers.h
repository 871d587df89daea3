#pragma once
// The battle part each class of ship item builds: the guns, the special-weapon bays, the
// engine and every bridge device (ShipPartBridge). The items are records below the battle;
// install gives the record floor these makers once at start-up (ItemActions), and an item's
// getShipPart builds its part with them.

namespace battle::parts {

class PartMakers {
public:
    static void install();
};

}  // namespace battle::parts
