// The ability icons: hot keys, selection of special weapons, what each scene shows of an
// item's charge, the mouse-over highlight, and icons of items without a picture or left
// without uses.

#include "GuiWorld.h"

#include "battle/Ship.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItemFlee.h"
#include "definitions/item/BridgeItemShield.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/ship/ShipDefinition.h"
#include "gui/LargeIcon.h"
#include "qor/Key.h"
#include "scenes/BattleScene.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"

using gui::LargeIcon;

namespace {

// Checks the ability icons one at a time, without building the whole display. Helpers make a
// weapon bay and a shield device with real pictures and place an icon for them in the current
// scene, so a test must enter its scene first. Keys and pointer are then driven between ticks, and
// the icon's state is read after the tick that handles them.
class AbilityIcons : public gui_test::GuiWorld {
protected:
    static std::shared_ptr<definitions::item::SpecialWeaponLaserBay> bay() {
        auto item = definitions::item::SpecialWeaponLaserBay::create();
        item->im = qor::resource::Resources::getImage("bay-pulselance.png");
        item->shortName = "Lance";
        return item;
    }
    static std::shared_ptr<definitions::item::BridgeItemShield> device(int quantity = 3) {
        auto item = definitions::item::BridgeItemShield::create();
        item->im = qor::resource::Resources::getImage("shield0000.png");
        item->shortName = "Shield";
        item->quantity = quantity;
        item->rechargeTicks = 100;
        return item;
    }
    // The number decides the hot key. The position is the icon's centre, which the pointer and
    // wipe checks rely on.
    static std::shared_ptr<LargeIcon> placed(int number, const LargeIcon::ItemPtr& item, double x = 300) {
        auto icon = LargeIcon::create(number, item);
        icon->position->x = x;
        icon->position->y = 565;
        return icon;
    }
    static void hit(int key) { keys().HandleKeyDown(key); }
    // Ticks once after the keys go up, so that the next key press starts from a settled keyboard.
    void releaseKeys(std::initializer_list<int> codes) {
        for (int c : codes) keys().HandleKeyUp(c);
        tick();
    }
};

}  // namespace

TEST_F(AbilityIcons, HotKeysRunThroughTheDigitsThenTheTopRow) {
    enter(scenes::BattleScene::create());
    auto icon = LargeIcon::create(0, nullptr);
    struct Case {
        int n;
        const char* label;
        int key;
    };
    // Numbers 0 to 8 give the digits, with key code 49 + n, so 8 gives 57. Numbers 9 to 15 give Q
    // to U by the letter's own code. At 16 the label becomes the number plus one.
    for (const Case c : {Case{0, "1", 49}, Case{8, "9", 57}, Case{9, "Q", 81}, Case{10, "W", 87}, Case{11, "E", 69},
                         Case{12, "R", 82}, Case{13, "T", 84}, Case{14, "Y", 89}, Case{15, "U", 85}, Case{16, "17", 65}}) {
        EXPECT_EQ(icon->hotKeyString(c.n), c.label) << c.n;
        EXPECT_EQ(icon->hotKeyNumber(c.n), c.key) << c.n;
    }
}

TEST_F(AbilityIcons, KeysSelectWeaponsAndShiftKeepsTheOthers) {
    enter(scenes::BattleScene::create());
    auto first = placed(0, bay(), 200);
    // Selected by hand, so that the key press below has a selection to take away.
    first->activated = true;
    auto ninth = placed(9, bay(), 300);
    auto devices = placed(10, device(), 400);  // W: a device ignores its key
    // The scene's first ticks take no input, so a key pressed before this would be lost.
    settle();
    hit('Q');
    hit('W');
    tick();
    releaseKeys({'Q', 'W'});
    EXPECT_TRUE(ninth->activated);
    EXPECT_FALSE(first->activated) << "one selection without Shift";
    EXPECT_FALSE(devices->activated);

    // Shift goes down before the digit and both are held through the tick, so the icon sees them
    // together.
    hit(LargeIcon::SHIFT);
    hit('1');
    tick();
    releaseKeys({'1', LargeIcon::SHIFT});
    EXPECT_TRUE(first->activated);
    EXPECT_TRUE(ninth->activated) << "kept with Shift";
}

TEST_F(AbilityIcons, EachSceneShowsTheChargeItsOwnWay) {
    struct Case {
        const char* scene;
        std::shared_ptr<qor::game::Scene> made;
        bool glow, wipeCovers;
    };
    auto galaxy = scenes::GalaxyScene::create();
    galaxy->solarSystem = true;
    for (const auto& c : {Case{"battle", scenes::BattleScene::create(), true, false},
                          Case{"map", galaxy, false, false}, Case{"port", scenes::DockedScene::create(), false, true}}) {
        // Entered before the icons are made, since the scene decides how they show their charge.
        enter(c.made);
        auto weapon = placed(0, bay(), 200);
        auto ready = placed(1, device(), 300);
        tick();
        // The wipe is 16 shorter than the icon and centred on 565. When ready, its lower edge has
        // risen by the full height: with h = 48 that is 565 + 24 - 48 = 541. In port the edge is
        // expected at 600, the height of the screen.
        const double h = ready->getHeight() - 16;
        EXPECT_EQ(ready->progress, 1) << c.scene << ": a device shows ready when its icon is made";
        EXPECT_EQ(!ready->activeOverlay->isHidden(), c.glow) << c.scene;
        EXPECT_EQ(textOf(*ready->nameOverlay), "Shield");
        EXPECT_EQ(ready->reveal->viewportY2, c.wipeCovers ? 600 : static_cast<int>(565 + h / 2 - h)) << c.scene;
        // A bay outside battle has no charge: its wipe is fully down.
        if (std::string(c.scene) != "battle") {
            EXPECT_GE(weapon->reveal->viewportY2, static_cast<int>(565 + h / 2)) << c.scene;
        }
    }
}

TEST_F(AbilityIcons, TheHighlightNeedsAChargeAndAClickableSceneAndStaysBelowSevenTenths) {
    auto battle = enter(scenes::BattleScene::create());
    auto icon = placed(0, device(), 300);
    moveTo(300, 565);
    settle();
    // Enough ticks for the highlight to stop rising, so the value read is its ceiling and not a
    // step on the way.
    tick(20);
    EXPECT_NEAR(icon->highlightOverlay->alpha, 0.7, 1e-9);
    moveTo(700, 100);
    tick();
    EXPECT_NEAR(icon->highlightOverlay->alpha, 0.6, 1e-9) << "fades by a tenth";

    // The player's ship fleeing: nothing highlights.
    auto hull = definitions::ship::ShipDefinition::create();
    // The battle ship below shares this definition with the player's first ship, which marks it as
    // the player's.
    world->player->ships = {hull};
    auto ship = std::make_shared<battle::Ship>();
    ship->construct();
    ship->definition = hull;
    ship->fleeing = true;
    moveTo(300, 565);
    // From 0.6, a tenth each tick reaches zero in six ticks. The pointer is back on the icon, so
    // without the fleeing ship the highlight would have risen again.
    tick(10);
    EXPECT_EQ(icon->highlightOverlay->alpha, 0);
    ship->remove();
}

TEST_F(AbilityIcons, WithoutAPictureOnlyTheContainerAndUsedUpDevicesLeave) {
    enter(scenes::BattleScene::create());
    auto pictureless = definitions::item::BridgeItemShield::create();
    pictureless->im = nullptr;
    pictureless->quantity = 1;
    auto bare = placed(0, pictureless);
    EXPECT_FALSE(bare->nameOverlay);
    EXPECT_FALSE(bare->reveal);
    EXPECT_EQ(bare->layer.lock(), scene->getLayer("gui3"));
    auto flee = placed(1, definitions::item::BridgeItemFlee::create());
    tick();
    EXPECT_FALSE(bare->_removed);
    // Emptied only after a tick at quantity 1 has left the icon in place, so the removal comes
    // from the count and not from the lack of a picture.
    pictureless->quantity = 0;
    tick();
    EXPECT_TRUE(bare->_removed) << "its update still takes it away";
    EXPECT_FALSE(flee->_removed) << "the flee device is never used up";
}
