// The actor base: shake and flash timelines, depth scale and tint, frame loops, and damage
// dealt at a point through the rectangle test, the 36 pixel samples and the middle ground.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "objects/Actor.h"
#include "core/PlainRandom.h"
#include "objects/Asteroid.h"
#include "objects/TextNotifier.h"
#include "platform/BitmapData.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/SpriteSheet.h"
#include "scenes/BattleScene.h"
#include "scenes/DockedScene.h"
#include "scenes/GameScene.h"

using objects::Actor;
using qor::flash::display::Image;

namespace {

// Keeps the scene current while the test makes and updates actors.
class Actors : public ::testing::Test {
protected:
    // Owned by the fixture and replaced only through use(), so it and
    // Machine::currentlyUpdatingScene name the same scene while a test body runs.
    std::shared_ptr<qor::game::Scene> scene;
    // Holds each sheet made by imageWith until the fixture goes, so a frame's pixels can still be
    // read when damage is tested later in the test.
    std::vector<std::shared_ptr<qor::resource::SpriteSheet>> sheets;

    // A transparent sheet frame with opaque pixels at the given points (from its top-left
    // corner): pixel tests read a frame's sheet.
    std::shared_ptr<Image> imageWith(int width, int height, const std::vector<std::pair<int, int>>& opaque) {
        auto sheet = qor::resource::SpriteSheet::create();
        sheet->native = platform::BitmapData::create(width, height, true, 0);
        for (const auto& [x, y] : opaque) sheet->native->setPixel32(x, y, 0xFFFFFFFFu);
        sheets.push_back(sheet);
        auto image = Image::create();
        image->_width = width;
        image->_height = height;
        // The frame's far corner is given in sheet pixels, not as a fraction, and equals the
        // sheet's size, so a point of the image is the same point of the sheet.
        image->u1 = width;
        image->v1 = height;
        image->spriteSheet = sheet;
        return image;
    }
    // Switches the fixture and the machine together. Call it before Actor::create(), because an
    // actor takes its battle from the scene that is current when it is made. The fixture's
    // reference to the previous scene is dropped here, which the test with the expired scene
    // relies on.
    void use(std::shared_ptr<qor::game::Scene> s) {
        scene = std::move(s);
        qor::Machine::currentlyUpdatingScene = scene;
    }
    void SetUp() override { use(scenes::BattleScene::create()); }
    // Clears the machine's static pointer so that the next test does not start with this test's
    // scene as the current one.
    void TearDown() override { qor::Machine::currentlyUpdatingScene = nullptr; }

    // Places an actor by its centre. Side 0 is the player's and 1 the enemy's; a null image will
    // do where no pixels are read.
    std::shared_ptr<Actor> actorAt(double x, double y, int side, std::shared_ptr<Image> image) {
        auto a = Actor::create();
        a->position->x = x;
        a->position->y = y;
        a->side = side;
        a->setImage(std::move(image));
        return a;
    }
};

}  // namespace

TEST_F(Actors, KnowsItsBattleOnlyInABattle) {
    auto inBattle = Actor::create();
    EXPECT_EQ(inBattle->bs.lock(), scene);
    EXPECT_GE(inBattle->randomFrame, 0);
    EXPECT_LT(inBattle->randomFrame, 100000);
    use(scenes::DockedScene::create());
    EXPECT_FALSE(Actor::create()->bs.lock());
}

// A new displacement is drawn every fourth update and each is 0.9 of the one before. Magnitude 5
// gives 2.5 pixels, which over the shake offset of 10 is a handle of 0.25; the next is 0.225, and
// the eighth is 0.25 times 0.9 to the 7th, about 0.12.
TEST_F(Actors, AShakeDrawsEightDecayingDisplacementsThatTheAnchorShowsATickLater) {
    auto a = actorAt(0, 0, 0, imageWith(50, 10, {}));  // shake offset 10
    a->doShake(5);
    // Sixteen draws are two for each of the eight displacements.
    core::PlainRandom::script(std::vector<double>(16, 1.0));  // each displacement is +magnitude/2
    std::vector<double> handles;
    for (int update = 1; update <= 32; ++update) {
        a->update();
        handles.push_back(a->handleX);
    }
    EXPECT_EQ(handles[0], 0);
    EXPECT_EQ(handles[1], 0) << "drawn at the 2nd update, shown from the 3rd";
    EXPECT_DOUBLE_EQ(handles[2], 0.25);
    EXPECT_DOUBLE_EQ(handles[5], 0.25);
    EXPECT_DOUBLE_EQ(handles[6], 0.225);
    EXPECT_DOUBLE_EQ(handles[30], 0.25 * std::pow(0.9, 7)) << "the 31st still shows the 30th's";
    EXPECT_EQ(handles[31], 0);
    EXPECT_EQ(a->shake, 0);
    // The magnitude decays once more after the eighth displacement: 5 times 0.9 to the 8th is
    // 2.1523. It outlives the shake, so the next doShake is measured against it although shake is
    // already 0.
    EXPECT_NEAR(a->shakeMagnitude, 2.1523, 1e-4);

    a->doShake(2);
    EXPECT_EQ(a->shake, 0) << "weaker than what is left";
    a->doShake(3);
    EXPECT_EQ(a->shake, 30);
    // One tick brings the count from 30 to 29, so a restart by the weaker call below would show as
    // 30.
    a->update();
    a->doShake(2.5);
    EXPECT_EQ(a->shake, 29) << "a running stronger shake is not restarted";
}

TEST_F(Actors, AFlashBlinksBrightTwiceInFiftyTicks) {
    auto a = actorAt(0, 0, 0, nullptr);
    a->battleFlash();
    for (int update = 1; update <= 52; ++update) {
        a->update();
        // Both spans fit a count running down from 50 that is bright while its remainder by 20 is
        // above 10: update 11 leaves 39, remainder 19, and update 20 leaves 30, remainder 10.
        const bool bright = (update >= 11 && update <= 19) || (update >= 31 && update <= 39);
        EXPECT_EQ(a->brightness, bright ? 2.0 : 1.0) << update;
    }
    EXPECT_EQ(a->flashing, 0);

    // Starting at 20 goes straight into the last bright span: updates 1 to 9 leave 19 to 11, and
    // the tenth leaves 10, which is dark.
    a->flashing = 20;  // what a ship sets on a heavy hit
    for (int update = 1; update <= 10; ++update) {
        a->update();
        EXPECT_EQ(a->brightness, update <= 9 ? 2.0 : 1.0) << update;
    }
}

// The expected scale is 1 - (1 - depth) * mult, so depth 0.6 with a multiplier of 0.5 gives 0.8,
// and a multiplier of 0 cancels the effect of depth.
TEST_F(Actors, DepthScalesTheActor) {
    struct Case {
        double depth, mult;
        bool onDepth;
        double scale;
    } cases[] = {{0.6, 1, true, 0.6}, {0.6, 0.5, true, 0.8}, {0.6, 0, true, 1}, {0.6, 1, false, 3}};
    for (const auto& c : cases) {
        auto a = actorAt(0, 0, 0, nullptr);
        // A starting scale of 3 equals none of the depth results, so it shows whether update()
        // replaced the scale or left it alone.
        a->scaleX = a->scaleY = 3;
        a->depth = c.depth;
        a->depthScaleMult = c.mult;
        a->scaleOnDepth = c.onDepth;
        // Stretches only the vertical scale, and only while scaling by depth is on: 0.6 across
        // becomes 1.2 down, but with onDepth false both stay 3.
        a->scaleDepthY = 2;
        a->update();
        EXPECT_DOUBLE_EQ(a->scaleX, c.scale) << c.depth << " " << c.mult;
        EXPECT_DOUBLE_EQ(a->scaleY, c.onDepth ? 2 * c.scale : 3);
    }
}

// At the actor's starting depth each channel keeps 0.64 of white and takes 0.36 of the cast: red
// is 255 * 0.64 + 100 * 0.36 = 199.2. The added light grows in proportion to the cast, so 100
// gives 0.018 and 200 gives 0.036.
TEST_F(Actors, TheColourCastTintsByDepthInDockedAndBattleScenesOnly) {
    auto docked = scenes::DockedScene::create();
    docked->coloring = {100, 150, 200};
    use(docked);
    auto a = actorAt(0, 0, 0, nullptr);
    auto child = qor::game::Entity::create();
    a->addChild(child);
    a->update();
    EXPECT_DOUBLE_EQ(a->tintr, 199.2 / 255);
    EXPECT_DOUBLE_EQ(a->tintg, 217.2 / 255);
    EXPECT_DOUBLE_EQ(a->tintb, 235.2 / 255);
    EXPECT_NEAR(a->lightr, 0.018, 1e-12);
    EXPECT_NEAR(a->lightg, 0.027, 1e-12);
    EXPECT_NEAR(a->lightb, 0.036, 1e-12);
    // The child is a plain Entity and is not updated by the test; its tint and light come from the
    // parent's update.
    EXPECT_DOUBLE_EQ(child->tintb, a->tintb);
    EXPECT_DOUBLE_EQ(child->lightr, a->lightr);

    a->depth = 0;
    a->update();
    EXPECT_DOUBLE_EQ(a->tintr, 100.0 / 255) << "the far plane takes the cast in full";

    // Made while the docked scene is still current, so only the tintOnDepth flag can explain a
    // tint of 1.
    auto untinted = actorAt(0, 0, 0, nullptr);
    untinted->tintOnDepth = false;
    untinted->update();
    EXPECT_EQ(untinted->tintr, 1);

    use(scenes::GameScene::create());
    auto elsewhere = actorAt(0, 0, 0, nullptr);
    elsewhere->update();
    EXPECT_EQ(elsewhere->tintg, 1);
    EXPECT_EQ(elsewhere->lightg, 0);
}

// The cast is the scene's as it is at each tick: a changed cast shows at the next one, and
// an actor whose scene is gone takes the cast of the scene that updates it.
TEST_F(Actors, TheColourCastIsTheScenesAsItIsAtEachTick) {
    auto docked = scenes::DockedScene::create();
    docked->coloring = {100, 150, 200};
    use(docked);
    auto a = actorAt(0, 0, 0, nullptr);
    a->update();
    EXPECT_DOUBLE_EQ(a->tintr, 199.2 / 255);
    // The actor is not told of the change. With a black cast only the 0.64 share of white is left.
    docked->coloring = {0, 0, 0};
    a->update();
    EXPECT_DOUBLE_EQ(a->tintr, 255 * 0.64 / 255);

    auto battle = scenes::BattleScene::create();
    battle->coloring = {255, 0, 255};
    use(battle);
    // use(battle) has already released the fixture's reference, so resetting docked drops the last
    // one. The assertion below also proves that neither the actor nor the machine keeps a scene
    // alive.
    const std::weak_ptr<qor::game::Scene> gone = docked;
    docked.reset();
    ASSERT_TRUE(gone.expired());
    // Red is 255 in the new cast and stays full, while green is 0 and falls to 0.64, so the values
    // can only come from the battle scene.
    a->update();
    EXPECT_DOUBLE_EQ(a->tintr, 1);
    EXPECT_DOUBLE_EQ(a->tintg, 255 * 0.64 / 255);
}

TEST_F(Actors, FrameLoopsFollowTheStateTicks) {
    std::vector<std::shared_ptr<Image>> images;
    for (int i = 0; i < 4; ++i) images.push_back(Image::create(1, 1));
    auto a = actorAt(0, 0, 0, nullptr);
    const std::vector<std::shared_ptr<Image>> three(images.begin(), images.begin() + 3);
    std::vector<int> shown;
    // Sets stateTicks by hand to read nine ticks without updates. The cycle is six ticks for three
    // frames, because both end frames are shown twice at the turn.
    for (int t = 0; t < 9; ++t) {
        a->stateTicks = t;
        shown.push_back(a->pingPong(three, 1));
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 2, 1, 0, 0, 1, 2}));
    EXPECT_EQ(a->getImage(), images[2]);

    // The random offset is added to the frame number, not to the ticks: at tick 0 it is (0 + 7) %
    // 4 = 3, and at tick 5 it is (1 + 7) % 4 = 0.
    a->randomFrame = 7;
    struct Case {
        int ticks;
        bool random;
        int frame;
    } cases[] = {{0, false, 0}, {4, false, 0}, {5, false, 1}, {19, false, 3}, {20, false, 0}, {0, true, 3}, {5, true, 0}};
    for (const auto& c : cases) {
        a->stateTicks = c.ticks;
        EXPECT_EQ(a->loop(images, 5, c.random), c.frame) << c.ticks << " " << c.random;
    }

    // The last case left stateTicks at 5, so the zero checked below is the work of changeState.
    a->update();
    a->changeState(a->state);
    EXPECT_EQ(a->stateTicks, 0) << "the same state restarts the count";
    a->update();
    EXPECT_EQ(a->stateTicks, 1);
}

TEST_F(Actors, MovesByItsVelocityAndRemembersWhereItStarted) {
    auto a = actorAt(10, 20, 0, nullptr);
    a->dx = 3;
    a->dy = -4;
    a->update();
    a->update();
    // The start is recorded after actorAt has placed the actor, and the second update does not
    // overwrite it.
    EXPECT_EQ(a->initialX, 10);
    EXPECT_EQ(a->initialY, 20);
    EXPECT_EQ(a->getX(), 16);
    // The direction is the movement divided by its length: (3, -4) over 5. A length of zero must
    // give 0 rather than a division by zero, which the end of this test checks.
    EXPECT_DOUBLE_EQ(a->directionX(), 0.6);
    EXPECT_DOUBLE_EQ(a->directionY(), -0.8);
    a->dx = a->dy = 0;
    a->update();
    EXPECT_EQ(a->directionX(), 0) << "not moved: no direction";
    EXPECT_EQ(a->directionY(), 0);
}

// The target's centre is at (100, 100) and its 40 by 40 image has one opaque pixel at the
// given offset from the damage point; only the samples -9 to +6 in steps of 3 reach it.
TEST_F(Actors, DamageSamplesThirtySixPointsAroundThePoint) {
    struct Case {
        int dx, dy;
        bool hit;
    } cases[] = {{0, 0, true},   {-9, -9, true}, {6, 6, true},   {-9, 6, true}, {9, 0, false},
                 {0, 9, false},  {1, 0, false},  {-12, 0, false}, {3, -3, true}};
    auto shooter = actorAt(0, 0, 0, nullptr);
    for (const auto& c : cases) {
        // The image is centred, so its pixel (20, 20) lies on the damage point. The case (-9, 6)
        // puts the opaque pixel at (11, 26), which is (91, 106) in the scene.
        auto target = actorAt(100, 100, 1, imageWith(40, 40, {{20 + c.dx, 20 + c.dy}}));
        target->health = 10;
        const auto hit = shooter->createDamage(100, 100, 4);
        EXPECT_EQ(hit == target, c.hit) << c.dx << "," << c.dy;
        EXPECT_EQ(target->health, c.hit ? 6 : 10);
        // Earlier targets stay in the scene at the same place, and one with a pixel under a sample
        // would be hit again and could be returned instead.
        target->ignoreDamage = true;  // out of the next case
    }
}

TEST_F(Actors, DamageReachesTheOtherSideOnlyAndEveryActorThere) {
    // The inner lambda is called at once and lists all 400 points, so the whole picture is opaque.
    const auto solid = [this] { return imageWith(20, 20, [] {
        std::vector<std::pair<int, int>> all;
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) all.emplace_back(x, y);
        return all;
    }()); };
    auto shooter = actorAt(50, 50, 0, solid());
    auto first = actorAt(50, 50, 1, solid());
    auto second = actorAt(52, 50, 1, solid());
    auto ghost = actorAt(50, 50, 1, solid());
    ghost->ignoreDamage = true;
    auto outline = actorAt(50, 50, 1, imageWith(20, 20, {}));
    outline->pixelCheckDamage = false;
    auto transparent = actorAt(50, 50, 1, imageWith(20, 20, {}));
    auto farAway = actorAt(500, 50, 1, solid());

    // Targets are hit in the order they were made. Those made after outline are out of reach or
    // have no opaque pixel, so outline is the one returned.
    EXPECT_EQ(shooter->createDamage(50, 50, 0.25), outline) << "the last one hit";
    // Many samples land on this solid picture, yet the damage is taken once per call: 1 - 0.25.
    EXPECT_EQ(first->health, 0.75);
    EXPECT_EQ(second->health, 0.75);
    EXPECT_EQ(outline->health, 0.75) << "the rectangle alone decides";
    EXPECT_EQ(ghost->health, 1);
    EXPECT_EQ(transparent->health, 1);
    EXPECT_EQ(farAway->health, 1);
    EXPECT_EQ(shooter->health, 1) << "not its own side";

    EXPECT_EQ(shooter->createDamage(50, 50, 0.25, true), outline);
    EXPECT_EQ(shooter->health, 0.75) << "its own side when asked, itself included";
}

// The block is looked for at the shooter's own position, where the rock's opaque pixel lies, and
// not at the damage point 250 pixels away.
TEST_F(Actors, AnAsteroidInTheMiddleGroundBlocksThePlayersSideOnly) {
    auto rock = objects::Asteroid::create();
    rock->position->x = 50;
    rock->position->y = 50;
    rock->setImage(imageWith(20, 20, {{10, 10}}));
    rock->setLayerByName("Middle");
    rock->side = 1;
    // Keeps the rock from being damaged itself; it blocks all the same.
    rock->ignoreDamage = true;

    auto enemy = actorAt(300, 300, 1, imageWith(20, 20, {{10, 10}}));
    auto player = actorAt(50, 50, 0, nullptr);
    EXPECT_TRUE(player->blockedByMiddleGround());
    EXPECT_EQ(player->createDamage(300, 300, 1), nullptr);
    EXPECT_EQ(enemy->health, 1) << "nobody is damaged";
    // One notice after two checks: asking blockedByMiddleGround() directly shows nothing, and only
    // the stopped createDamage puts up the text, at the damage point.
    ASSERT_EQ(scene->entities->every<objects::TextNotifier>()->size(), 1u);
    const auto notice = std::static_pointer_cast<objects::TextNotifier>((*scene->entities->every<objects::TextNotifier>())[0]);
    EXPECT_EQ(notice->text, "Blocked!");
    EXPECT_EQ(notice->position->x, 300);

    auto enemyGun = actorAt(50, 50, 1, nullptr);
    player->position->x = 300;
    player->position->y = 300;
    player->setImage(imageWith(20, 20, {{10, 10}}));
    EXPECT_EQ(enemyGun->createDamage(300, 300, 0.5), player) << "the enemy's side is never blocked";

    rock->setLayerByName("Base");
    // On the player's side the gun could be blocked, so the rock's layer alone explains the
    // result.
    enemyGun->side = 0;
    EXPECT_FALSE(enemyGun->blockedByMiddleGround()) << "only the middle ground blocks";
}
