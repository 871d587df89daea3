// Effects: where each creator puts its picture and how long it plays, the depth that moves
// it behind the player's plane, the real-time throttle of "Blocked!", and drifting shrapnel.

#include "ObjectsWorld.h"

#include "objects/Effect.h"
#include "objects/TextNotifier.h"
#include "qor/game/EntityAnimator.h"
#include "support/HeadlessPlatform.h"

using objects::Effect;

namespace {

// Adds nothing to the shared world but a suite name; googletest builds a fresh fixture object for
// each test below.
class Effects : public objects_test::ObjectsWorld {};

}  // namespace

TEST_F(Effects, EachCreatorPlaysItsFramesOnItsLayer) {
    // One row per creator: speed is compared with the animator's frameDelay, once with its
    // killWhenDone flag.
    struct Case {
        const char* name;
        std::function<qor::game::Entity::Ptr()> make;
        const char* layer;
        int speed;
        bool once;
    };
    // The makers are lambdas, so each effect is created only when the loop reaches its row.
    // "small" and "small slow" differ only in the third argument, which must come out as the frame
    // delay: 3 when left out, 6 when given.
    const std::vector<Case> cases{
        {"muzzle", [] { return Effect::createMuzzleFlash(10, 20); }, "AfterPlayer", 3, true},
        {"miss", [] { return Effect::createHitNothing(10, 20); }, "AfterPlayer", 3, true},
        {"sparks", [] { return Effect::createShipDamage(10, 20); }, "BeforePlayer", 8, false},
        {"small", [] { return Effect::createSmallExplosion(10, 20); }, "BeforeGUI", 3, true},
        {"small slow", [] { return Effect::createSmallExplosion(10, 20, 6); }, "BeforeGUI", 6, true},
        {"smoke", [] { return Effect::createExplosion(10, 20); }, "BeforeGUI", 3, true},
        {"flash", [] { return Effect::createFlash(10, 20, 2.5); }, "BeforeGUI", 5, true},
        {"shrapnel", [] { return Effect::createShrapnel("smokesmall.png", 10, 20); }, "BeforePlayer", 5, false},
    };
    for (const auto& c : cases) {
        const auto e = c.make();
        ASSERT_TRUE(e && e->animator) << c.name;
        EXPECT_EQ(layerOf(*e), c.layer) << c.name;
        EXPECT_EQ(e->animator->frameDelay, c.speed) << c.name;
        EXPECT_EQ(e->animator->killWhenDone, c.once) << c.name;
        EXPECT_EQ(e->position->x, 10) << c.name;
        EXPECT_EQ(e->getImage(), e->animator->frames->front()) << c.name << ": the first frame at once";
    }
}

TEST_F(Effects, AFarDepthMovesAnEffectBehindThePlayersPlane) {
    // The limit itself counts as near: 0.79 goes behind the player, 0.8 keeps the usual layer. An
    // explosion, normally in BeforeGUI, is moved by a far depth as well.
    EXPECT_EQ(layerOf(*Effect::createMuzzleFlash(0, 0, 0.79)), "BeforePlayer");
    EXPECT_EQ(layerOf(*Effect::createMuzzleFlash(0, 0, 0.8)), "AfterPlayer");
    EXPECT_EQ(layerOf(*Effect::createExplosion(0, 0, 3, 0.5)), "BeforePlayer");
}

TEST_F(Effects, AOncePlayedEffectGoesAfterItsLastFrame) {
    const auto puff = Effect::createSmallExplosion(100, 100, 4);
    // Each frame lasts 4 ticks, so 5 frames would give 20: still there after tick 19, removed by
    // tick 20.
    const int lifetime = static_cast<int>(puff->animator->frames->size()) * 4;
    tick(lifetime - 1);
    EXPECT_FALSE(puff->_removed);
    tick();
    EXPECT_TRUE(puff->_removed);
}

TEST_F(Effects, BlockedIsShownAtMostOnceWithinAHundredMilliseconds) {
    Effect::createBlocked(5, 5);
    Effect::createBlocked(5, 5);
    EXPECT_EQ(count<objects::TextNotifier>(), 1u);
    // The clock is moved by hand in steps of 10 ms, without ticking the scene.
    support::HeadlessPlatform::advance(10);  // 100 ms
    Effect::createBlocked(5, 5);
    EXPECT_EQ(count<objects::TextNotifier>(), 1u) << "100 ms is still too soon";
    support::HeadlessPlatform::advance(1);
    // Now 110 ms after the notice that was shown. The refused call at 100 ms must not restart the
    // wait, or this one would come only 10 ms later and be refused too.
    Effect::createBlocked(5, 5);
    EXPECT_EQ(count<objects::TextNotifier>(), 2u);
}

TEST_F(Effects, ShrapnelDriftsLeftAndGoesOnceOffScreen) {
    EXPECT_FALSE(Effect::createShrapnel("nosuchpicture.png", 0, 0)) << "no frames, no shrapnel";
    const auto piece = Effect::createShrapnel("smokesmall.png", 30, 300);
    // Starts beyond the left edge, so the first tick removes it, while the piece at 30 only moves
    // to 29.
    const auto outside = Effect::createShrapnel("smokesmall.png", -500, 300);
    tick();
    EXPECT_TRUE(outside->_removed);
    EXPECT_FALSE(piece->_removed);
    EXPECT_EQ(piece->position->x, 29);
    // At one pixel a tick, 60 more ticks would bring the piece to -31.
    tick(60);
    EXPECT_TRUE(piece->_removed);
}

TEST_F(Effects, AFlashIsAPlainEntityThatDoesNotDrift) {
    const auto flash = Effect::createFlash(50, 60, 3);
    EXPECT_FALSE(std::dynamic_pointer_cast<Effect>(flash));
    EXPECT_TRUE(flash->additive);
    EXPECT_EQ(flash->scaleX, 3);
    // A speed is set on purpose: x must still be 50 two ticks later, so the flash ignores dx.
    flash->dx = 5;
    tick(2);
    EXPECT_EQ(flash->position->x, 50);
}
