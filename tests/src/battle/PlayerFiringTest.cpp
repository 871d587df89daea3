// The player's firing input in a battle with its display: a bay fires while the mouse is
// held over the play field with its icon selected, a focused bay keeps firing at the point
// first held after the button is let go, overcharge fires every bay at the enemy by itself,
// nothing answers while the ship flees, and a click on a bridge icon uses the device.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/CapitalShip.h"
#include "battle/parts/ShipPartBridge.h"
#include "battle/parts/ShipPartSpecialWeapon.h"
#include "definitions/item/BridgeItemShield.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "gui/LargeIcon.h"
#include "platform/Files.h"
#include "qor/font/BitmapFont.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/game/EntityHelper.h"
#include "src/battle/BattleWorld.h"
#include "support/HeadlessPlatform.h"

namespace {

using battle::parts::ShipPartBridge;
using battle::parts::ShipPartSpecialWeapon;

class PlayerFiring : public battle_test::BattleWorld {
protected:
    support::HeadlessPlatform platform{960, 600};

    // The display's pictures: a click finds an icon by its opaque pixels.
    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        qor::font::BitmapFont::init();
        qor::resource::SpriteSheetCollection::createWith({"interface", "icons"});
    }
    static std::shared_ptr<definitions::item::SpecialWeaponLaserBay> bay(int focus, int salvo) {
        auto b = definitions::item::SpecialWeaponLaserBay::create();
        b->rechargeTicks = 900;
        b->salvoCount = salvo;
        b->focus = focus;
        b->damage = 10;
        b->lastFiredWorldTicks = -100000;  // charged
        return b;
    }
    // Two bays, a plain one (its icon selected at the start) and a focused one of three
    // shots, and a shield device.
    battle_test::Hull flying() {
        auto d = hull();
        d->slots = 2;
        d->specialWeapons = {bay(0, 1), bay(1, 3)};
        auto shield = definitions::item::BridgeItemShield::create();
        shield->rechargeTicks = 100;
        shield->activeTicks = 50;
        shield->quantity = 5;
        shield->lastFiredWorldTicks = -100000;
        d->bridge = {shield};
        return d;
    }
    static qor::tools::Mouse& mouse() { return *qor::InputManager::mouse; }
};

}  // namespace

TEST_F(PlayerFiring, TheMouseAndTheIconsDriveTheBaysAndDevices) {
    enum class Part { Plain, Focused, Device };
    enum class Input { None, Hold, HoldThenLetGoElsewhere, ClickIcon };
    enum class Aim { Untouched, Mouse, FirstPointHeld, Enemy };
    struct Case {
        const char* name;
        Part part;
        Input input;
        bool selectFocused, overcharge, fleeing;
        int uses;  // launches of the bay, or uses of the device
        Aim aim;
    };
    const std::vector<Case> cases{
        {"held with the icon selected", Part::Plain, Input::Hold, false, false, false, 1, Aim::Mouse},
        {"held with another icon selected", Part::Focused, Input::Hold, false, false, false, 0, Aim::Untouched},
        {"a focused bay keeps its point", Part::Focused, Input::HoldThenLetGoElsewhere, true, false, false, 2,
         Aim::FirstPointHeld},
        {"a plain bay stops when let go", Part::Plain, Input::HoldThenLetGoElsewhere, false, false, false, 1, Aim::Mouse},
        {"overcharge fires at the enemy", Part::Plain, Input::None, false, true, false, 1, Aim::Enemy},
        {"nothing while fleeing", Part::Focused, Input::Hold, true, false, true, 0, Aim::Untouched},
        {"a click on the bridge icon", Part::Device, Input::ClickIcon, false, false, false, 1, Aim::Untouched},
    };
    for (const auto& c : cases) {
        stage(1, "", flying());
        tick(15);  // past the first ticks, in which no click counts and no bay may launch
        auto player = battle->playerShip;
        const auto plain = std::static_pointer_cast<ShipPartSpecialWeapon>(player->specialWeapons[0]);
        const auto focused = std::static_pointer_cast<ShipPartSpecialWeapon>(player->specialWeapons[1]);
        const auto device = std::static_pointer_cast<ShipPartBridge>(player->bridgeItems[0]);
        ASSERT_TRUE(plain->extraButton && focused->extraButton && device->extraButton) << c.name;
        ASSERT_TRUE(std::static_pointer_cast<gui::LargeIcon>(plain->extraButton)->activated) << "the first icon starts selected";
        if (c.selectFocused) std::static_pointer_cast<gui::LargeIcon>(focused->extraButton)->select();
        player->overcharge = c.overcharge ? 1000 : 0;
        player->fleeing = c.fleeing;
        const auto& part = c.part == Part::Plain ? plain : focused;

        std::shared_ptr<objects::Actor> enemyAimed = battle->enemyShip;
        double heldX = 0, heldY = 0;
        int uses = 0;
        mouse().handleMouseMove(480, 200);
        if (c.input == Input::Hold || c.input == Input::HoldThenLetGoElsewhere) {
            mouse().handleMouseDown();
            heldX = part->getHelper()->getLocalMouseX();
            heldY = part->getHelper()->getLocalMouseY();
        } else if (c.input == Input::ClickIcon) {
            const int x = static_cast<int>(device->extraButton->position->x);
            const int y = static_cast<int>(device->extraButton->position->y);
            mouse().handleMouseMove(x, y);
            mouse().handleMouseDown();
            mouse().handleMouseClick(x, y);
        }
        for (int t = 0; t < 15; ++t) {
            const bool wasInUse = device->inUse;
            tick();
            if (t == 0 && c.input == Input::HoldThenLetGoElsewhere) {
                mouse().handleMouseUp();
                mouse().handleMouseMove(200, 100);
            }
            if (c.input == Input::ClickIcon) {
                mouse().handleMouseUp();
                uses += !wasInUse && device->inUse;
            } else {
                uses += part->lastFired == 0;
            }
        }
        mouse().handleMouseUp();
        EXPECT_EQ(uses, c.uses) << c.name;
        switch (c.aim) {
            case Aim::Untouched:
                if (c.part != Part::Device) {
                    EXPECT_EQ(part->mouseX, 0) << c.name;
                    EXPECT_FALSE(part->forcingFire) << c.name;
                }
                break;
            case Aim::Mouse:
                EXPECT_NEAR(part->mouseX, heldX, 40) << c.name << ": the camera drifts a little";
                EXPECT_NEAR(part->mouseY, heldY, 40) << c.name;
                break;
            case Aim::FirstPointHeld:
                EXPECT_TRUE(part->forcingFire) << c.name;
                EXPECT_EQ(part->mouseX, part->forcingFireX) << c.name;
                EXPECT_NEAR(part->forcingFireX, heldX, 40) << c.name;
                EXPECT_NEAR(part->forcingFireY, heldY, 40) << c.name;
                break;
            case Aim::Enemy:
                EXPECT_NEAR(part->mouseX, enemyAimed->position->x, 20) << c.name;
                EXPECT_NEAR(part->mouseY, enemyAimed->position->y, 20) << c.name;
                break;
        }
    }
}
