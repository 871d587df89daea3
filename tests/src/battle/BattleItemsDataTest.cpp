// The game's own items.dat as the battle reads it: every munition picture an item names is
// drawn (and a mine's lit picture), a cannon exists for the weapon drones, and the bay and gun
// numbers lie where a fight of the first levels stays playable.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/WorldData.h"
#include "battle/parts/MineBay.h"
#include "core/Trace.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/item/SpecialWeapon.h"
#include "definitions/item/SpecialWeaponEMP.h"
#include "definitions/item/SpecialWeaponMines.h"
#include "definitions/item/Weapon.h"
#include "definitions/item/WeaponCannon.h"
#include "platform/Files.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace {

namespace item = definitions::item;
using item::ItemDefinition;

// Loads the real data folder before each test and walks the whole item table, printing an item's
// name when one of its checks fails. SetUp points the file layer at the source tree, creates the
// sprite sheets and puts a fresh world singleton in place before it loads the items. TearDown
// resets the file layer only; the singleton and the loaded table stay set. The tests just read
// that table, so neither depends on the other having run.
class BattleItems : public ::testing::Test {
protected:
    // A member rather than a local of SetUp, so it lives from before the data load until after
    // TearDown.
    core::TraceCapture quiet;
    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        qor::resource::SpriteSheetCollection::create();
        base::WorldData::_singleton = std::make_shared<base::WorldData>();
        ItemDefinition::load();
    }
    void TearDown() override { platform::Files::reset(); }
    // A picture name may belong to an image array or to a single image; either one counts as
    // drawn.
    static bool drawn(const std::string& name) {
        return qor::resource::Resources::getImageArray(name) || qor::resource::Resources::getImage(name);
    }
};

TEST_F(BattleItems, EveryMunitionPictureIsDrawnAndACannonExists) {
    bool cannon = false;
    for (const auto& it : *ItemDefinition::allDefinitions) {
        // Must stand before the skip below, so that a cannon without a munition picture still
        // counts.
        cannon = cannon || std::dynamic_pointer_cast<item::WeaponCannon>(it);
        if (it->weaponSprite.empty()) continue;
        EXPECT_TRUE(drawn(it->weaponSprite)) << it->name << ": " << it->weaponSprite;
        // The lit picture is looked up as a single image only; an image array under that name
        // would not pass.
        if (std::dynamic_pointer_cast<item::SpecialWeaponMines>(it)) {
            EXPECT_TRUE(qor::resource::Resources::getImage(battle::parts::MineBay::litName(it->weaponSprite))) << it->name;
        }
    }
    EXPECT_TRUE(cannon) << "the weapon drones fire with the first cannon's damage";
}

TEST_F(BattleItems, BayAndGunNumbersAreInRange) {
    for (const auto& it : *ItemDefinition::allDefinitions) {
        if (const auto bay = std::dynamic_pointer_cast<item::SpecialWeapon>(it)) {
            // The message's 5 to 30 seconds match 500 to 3000 ticks at 100 ticks a second.
            EXPECT_GE(bay->rechargeTicks, 500) << it->name << ": a bay recharges in 5 to 30 seconds";
            EXPECT_LE(bay->rechargeTicks, 3000) << it->name;
            EXPECT_GE(bay->salvoCount, 1) << it->name;
            EXPECT_GE(bay->damageChance, 0) << it->name;
            EXPECT_LE(bay->damageChance, 100) << it->name;
        }
        if (const auto gun = std::dynamic_pointer_cast<item::Weapon>(it)) {
            EXPECT_GE(gun->rateOfFire, 0.5) << it->name << ": shots a second";
            EXPECT_LE(gun->rateOfFire, 3) << it->name;
        }
    }
}

}  // namespace
