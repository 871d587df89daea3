// Scene decorations: the asteroid that comes back on the right, the dust wrapped around the
// view, the radar ring, and the landing pad with its small ship.

#include "ObjectsWorld.h"

#include "core/PlainRandom.h"
#include "objects/Asteroid.h"
#include "objects/DockedShipPad.h"
#include "objects/DockedShipPadShip.h"
#include "objects/RadarShockwave.h"
#include "objects/SpaceDust.h"

namespace {

// Each test sets up a decoration by hand, moves the camera or the clock, and reads the position,
// alpha or image that the update left. Asteroids and dust are placed relative to the camera, so
// moveCamera comes before tick. The pad and its ship work as a pair: the pad's timer creates the
// ship, and the ship's nearness then drives the pad's alpha.
class Decorations : public objects_test::ObjectsWorld {
protected:
    std::shared_ptr<objects::Asteroid> asteroid(double x, double depth, double dx) {
        auto a = objects::Asteroid::create();
        a->setImage(qor::flash::display::Image::create(100, 40));
        a->scaleOnDepth = false;
        a->depth = depth;
        a->position->x = x;
        a->position->y = 123;
        a->dx = dx;
        return a;
    }
};

}  // namespace

TEST_F(Decorations, AnAsteroidBeyondTheLeftEdgeComesBackOnTheRight) {
    moveCamera(1000, 0);
    const auto far = asteroid(1000 - 76, 0.5, -1);
    const auto near = asteroid(1000 - 75, 0.5, -1);
    // The edge lies 75 units left of the camera, at 925. The asteroid at 924 wraps to 1000 + 960 +
    // 75 = 2035 and still moves by dx in the same update, ending at 2034, with its new height
    // taken from the scripted draw. The one at 925 is not past the edge.
    core::PlainRandom::script({0.5});
    tick();
    EXPECT_EQ(far->position->x, 1000 + 960 + 75 - 1);
    EXPECT_EQ(far->position->y, 300);
    EXPECT_EQ(near->position->x, 1000 - 75 - 1);
    EXPECT_EQ(near->position->y, 123);
}

TEST_F(Decorations, OnlyAnAsteroidOfTheFrontPlaneSinks) {
    const auto front = asteroid(500, 1, -0.6);
    const auto back = asteroid(500, 0.7, -0.6);
    back->dy = 0.25;
    tick();
    EXPECT_DOUBLE_EQ(front->dy, -0.05);
    EXPECT_EQ(back->dy, 0.25);
}

TEST_F(Decorations, DustIsWrappedAroundTheView) {
    const auto dust = objects::SpaceDust::create();
    EXPECT_EQ(layerOf(*dust), "AfterPlayer");
    ASSERT_TRUE(dust->getImage());
    dust->anchorX = 500;
    dust->anchorY = 100;
    dust->parallax = 2;
    moveCamera(1000, 0);
    tick();
    // 500 - 1000 * 2 gives -1500, and three steps of 1160 (the 960 wide view plus 100 on each
    // side) bring it to 1980, inside the range 900 to 2060.
    EXPECT_EQ(dust->position->x, 1980);
    EXPECT_EQ(dust->position->y, 100);
    moveCamera(0, 500);
    tick();
    EXPECT_EQ(dust->position->y, 100 - 1000 + 1600) << "within 100 units of the view";
}

TEST_F(Decorations, TheRadarRingGrowsFadesAndGoes) {
    const auto ring = objects::RadarShockwave::create();
    tick(100);
    EXPECT_NEAR(ring->scaleX, 1, 1e-9);
    EXPECT_NEAR(ring->alpha, 0.5, 1e-9);
    tick(99);
    EXPECT_FALSE(ring->_removed);
    tick();
    EXPECT_TRUE(ring->_removed);
}

TEST_F(Decorations, APadSendsItsShipOnceAndGlowsAsItComes) {
    const auto pad = objects::DockedShipPad::create();
    EXPECT_EQ(pad->alpha, 0);
    pad->createShipTimer = 300;
    pad->position->x = 400;
    pad->position->y = 500;
    moveCamera(0, 200);  // the drop point, 300 above the view, is out of sight
    tick(300);
    EXPECT_FALSE(pad->ship);
    tick();
    ASSERT_TRUE(pad->ship);
    const auto ship = pad->ship;
    EXPECT_EQ(ship->position->y, 500 - 800) << "sent on its 301st update";
    ASSERT_TRUE(ship->frames);
    tick(3000);
    EXPECT_FALSE(pad->createShip);
    EXPECT_EQ(count<objects::DockedShipPadShip>(), 1u) << "never a second ship";
    const double gap = pad->position->y - ship->position->y;
    EXPECT_GT(gap, 40);
    EXPECT_LT(gap, 46);
    // The glow follows the gap: at 44 units above the pad the alpha is 0.56.
    EXPECT_NEAR(pad->alpha, 1 - gap / 100, 1e-9);
    EXPECT_EQ(ship->getImage(), ship->frames->back()) << "turned to its last frame";
}

TEST_F(Decorations, APadInSightOfItsDropPointSendsNoShip) {
    const auto pad = objects::DockedShipPad::create();
    pad->createShipTimer = 0;
    pad->position->y = 800;  // the drop point is the top of the view
    tick();
    // createShip is cleared although no ship was made, so the missed chance is not kept for a
    // later update.
    EXPECT_FALSE(pad->createShip);
    EXPECT_FALSE(pad->ship);
}

TEST_F(Decorations, TheLandingShipTurnsOneFrameEveryFifteenTicks) {
    const auto pad = objects::DockedShipPad::create();
    pad->position->y = 500;
    auto ship = objects::DockedShipPadShip::create();
    ship->pad = pad;
    ship->landdy = 0;
    ship->position->y = 450;  // within 60 above the pad
    ship->frames = std::make_shared<objects::Actor::Images>();
    // The widths 10 to 13 tell the frames apart, so the width shown less 10 is the frame's index.
    // It steps at ticks 15, 30 and 45 and then stays on 3.
    for (int i = 0; i < 4; ++i) ship->frames->push_back(qor::flash::display::Image::create(10 + i, 10));
    std::vector<int> shown;
    for (int t = 1; t <= 50; ++t) {
        tick();
        if (t == 1 || t == 14 || t == 15 || t == 44 || t == 45 || t == 50)
            shown.push_back(static_cast<int>(ship->getWidth()) - 10);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 2, 3, 3}));
}
