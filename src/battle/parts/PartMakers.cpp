/*
 * Ties each item class to a function that builds its battle part. install files one maker per item
 * class with ItemActions; a maker, when called later, creates the part and hands it the item.
 * Installing builds no part itself. The dependency runs one way: this code knows both the items
 * and the parts, while the items see only a function that returns an Entity.
 */
#include "battle/parts/PartMakers.h"

#include <memory>

#include "battle/parts/AimableCannon.h"
#include "battle/parts/BomberBay.h"
#include "battle/parts/Cannon.h"
#include "battle/parts/EmpBay.h"
#include "battle/parts/FighterBay.h"
#include "battle/parts/FlakBay.h"
#include "battle/parts/LaserBay.h"
#include "battle/parts/MineBay.h"
#include "battle/parts/MissileBay.h"
#include "battle/parts/MissileLauncher.h"
#include "battle/parts/RepairBay.h"
#include "battle/parts/ShipPartBridge.h"
#include "battle/parts/ShipPartEngine.h"
#include "battle/parts/TorpedoLauncher.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/EngineDefinition.h"
#include "definitions/item/ItemActions.h"
#include "definitions/item/SpecialWeaponBomberBay.h"
#include "definitions/item/SpecialWeaponEMP.h"
#include "definitions/item/SpecialWeaponFighterBay.h"
#include "definitions/item/SpecialWeaponFlakBay.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/item/SpecialWeaponMines.h"
#include "definitions/item/SpecialWeaponMissileBay.h"
#include "definitions/item/SpecialWeaponRepair.h"
#include "definitions/item/WeaponAimableCannon.h"
#include "definitions/item/WeaponCannon.h"
#include "definitions/item/WeaponMissiles.h"
#include "definitions/item/WeaponTorpedo.h"

namespace battle::parts {

namespace {

namespace item = definitions::item;

// A new part of that class reading the item.
template <class Part>
std::shared_ptr<qor::game::Entity> make(const std::shared_ptr<item::ItemDefinition>& definition) {
    // create runs construct before the item is set, so a part's construct must not rely on
    // definition. Work that needs the item belongs in _init or later, where ShipPart and
    // ShipPartBridge read it.
    auto part = Part::create();
    part->definition = definition;
    return part;
}

// make<Part> has the same signature for every Part, so all makers fit one kind of function
// pointer. The key is the item's class, not an item.
template <class Item, class Part> void give() { item::ItemActions::setPartMaker(Item::staticClass(), &make<Part>); }

}  // namespace

// A new item class with its own part needs a line here.
void PartMakers::install() {
    give<item::WeaponCannon, Cannon>();
    give<item::WeaponAimableCannon, AimableCannon>();
    give<item::WeaponMissiles, MissileLauncher>();
    give<item::WeaponTorpedo, TorpedoLauncher>();
    give<item::SpecialWeaponBomberBay, BomberBay>();
    give<item::SpecialWeaponEMP, EmpBay>();
    give<item::SpecialWeaponFighterBay, FighterBay>();
    give<item::SpecialWeaponFlakBay, FlakBay>();
    give<item::SpecialWeaponLaserBay, LaserBay>();
    give<item::SpecialWeaponMines, MineBay>();
    give<item::SpecialWeaponMissileBay, MissileBay>();
    give<item::SpecialWeaponRepair, RepairBay>();
    give<item::EngineDefinition, ShipPartEngine>();
    // Every kind of bridge device builds the same part.
    give<item::BridgeItem, ShipPartBridge>();
}

}  // namespace battle::parts
