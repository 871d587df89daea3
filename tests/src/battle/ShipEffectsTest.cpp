// What a battle shows of its ships, on the game's own pictures: the sparks fixed on a hull,
// the small explosions, inert rings and closing flash of a ship breaking up and the
// experience it gives, the fuel tank's four flashes, a critical spot's blast, a shot enemy
// pod, the hit mark of an enemy's bay laser, the first battle's "Click to fire!" hint and
// the blinking low-fuel and low-health signs.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/CapitalShip.h"
#include "battle/Emp.h"
#include "battle/EscapePod.h"
#include "battle/Laser.h"
#include "battle/ShipCritical.h"
#include "battle/parts/LaserBay.h"
#include "core/PlainRandom.h"
#include "definitions/SceneImage.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/ship/ShipDefinitionExplode.h"
#include "gui/LargeIcon.h"
#include "objects/Effect.h"
#include "objects/ExperienceCounter.h"
#include "objects/Hint.h"
#include "objects/TextNotifier.h"
#include "objects/Warning.h"
#include "platform/Files.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/EntityAnimator.h"
#include "qor/game/EntityLayer.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "src/battle/BattleWorld.h"
#include "support/HeadlessPlatform.h"

using battle::CapitalShip;
using qor::game::Entity;

namespace {

// Loads the real sprite sheets onto a headless 960 by 600 platform, so a test can tell what an
// entity is by the id of its picture and where it is drawn by its layer's name. The helpers search
// the live entities, bring a ship to its breaking up and make a charged laser bay.
class ShipEffects : public battle_test::BattleWorld {
protected:
    support::HeadlessPlatform platform{960, 600};

    // The data directory is set before the font and the sheets are asked for; keep that order.
    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        qor::font::BitmapFont::init();
        qor::resource::SpriteSheetCollection::createWith({"particles", "galaxy", "battle", "interface", "shipcritical"});
    }

    // The first frame an entity plays or shows: which picture it is.
    static std::string shows(const Entity& e) {
        // The first frame wins over the still image, so the answer stays the same while an
        // animation advances. A missing or null first frame falls through to the still image, and
        // an entity with neither gives an empty string, which matches no frame name used here.
        if (e.animator && e.animator->frames && !e.animator->frames->empty() && e.animator->frames->front())
            return e.animator->frames->front()->id;
        const auto image = e.getImage();
        return image ? image->id : std::string();
    }
    // The layer link is weak: an entity without a living layer gives an empty name instead of a
    // crash.
    static std::string layerOf(const Entity& e) {
        const auto l = e.layer.lock();
        return l ? l->name : std::string();
    }
    // The live entities of that class playing that picture.
    template <class T = Entity> std::vector<std::shared_ptr<T>> playing(const std::string& frame) const {
        // The class narrows the search where different classes play the same picture:
        // redemp0000.png is looked for both as a ring and as a plain effect. Without a class,
        // entities of every kind are searched.
        std::vector<std::shared_ptr<T>> out;
        for (const auto& e : live<T>())
            if (shows(*e) == frame) out.push_back(e);
        return out;
    }
    // A hit that takes the ship below zero, through its own damage rule.
    static void fatalHit(CapitalShip& ship) {
        // The health is lowered to 1 because dying starts below zero, not at zero: a player's ship
        // keeps only 0.6 of a hit, yet 100 still costs it 60. The ship must not be dying already,
        // since it would then take no hit. A failed assertion leaves only this helper, so the
        // calling test goes on.
        ship.health = 1;
        ship.damaged(100, nullptr);
        ASSERT_TRUE(ship.dying);
    }
    // Ticks until the ship has broken up (at most 200).
    void untilDestroyed(const CapitalShip& ship) {
        // Dying lasts 100 to 150 ticks and the ship breaks up one tick later, so 200 leaves room;
        // the cap keeps a ship that isn't dying from looping forever.
        for (int i = 0; i < 200 && !ship.destroyed; ++i) tick();
        ASSERT_TRUE(ship.destroyed);
    }
    // The item comes ready to launch: world ticks since the last launch count as charge, and a
    // last launch at -100000 covers the 900 needed many times over. The focus is handed on as
    // given.
    std::shared_ptr<definitions::item::SpecialWeaponLaserBay> laserBay(int focus = 0) {
        auto bay = definitions::item::SpecialWeaponLaserBay::create();
        bay->rechargeTicks = 900;
        bay->salvoCount = 1;
        bay->focus = focus;
        bay->damage = 50;
        bay->weaponSprite = "laserbeam.png";
        bay->lastFiredWorldTicks = -100000;  // charged
        return bay;
    }
};

}  // namespace

TEST_F(ShipEffects, SparksSitOnTheHullAndMoveWithIt) {
    stage(1);
    auto enemy = battle->enemyShip;
    std::vector<std::shared_ptr<objects::Effect>> sparks;
    // Other ships may carry sparks too, so only those whose parent is the enemy are counted.
    for (const auto& spark : playing<objects::Effect>("shipdamaged0000.png"))
        if (spark->parent.lock() == enemy) sparks.push_back(spark);
    // A 200 wide hull, opaque all over: one spark for every 25 of its width.
    ASSERT_EQ(sparks.size(), 8u);
    for (const auto& spark : sparks) {
        EXPECT_EQ(layerOf(*spark), "EnemyShip");
        EXPECT_TRUE(spark->childOffsetUseHandle);
        EXPECT_EQ(spark->animator->frameDelay, 8);
        EXPECT_FALSE(spark->animator->killWhenDone) << "sparks stay for the whole battle";
    }
    tick();
    // The offset is measured after a tick, then the hull jumps by 300 and the same offset must
    // come back after one more tick. A spark that kept its place in the world would be off by
    // about 300.
    const double offset = sparks[0]->position->x - enemy->position->x;
    EXPECT_LE(std::abs(offset), 100) << "within the hull's width";
    enemy->position->x += 300;
    tick();
    EXPECT_NEAR(sparks[0]->position->x - enemy->position->x, offset, 1.0);

    // A hull whose opaque part is too small for a spark's three-by-three grid gets none.
    auto small = CapitalShip::create(1);
    auto d = hull();
    d->im = picture(200, 100, 70, 20, 130, 80);
    small->setDefinition(d);
    // The enemy's own sparks are still in the list, so the check goes by parent and not by an
    // empty result.
    for (const auto& spark : playing<objects::Effect>("shipdamaged0000.png")) EXPECT_NE(spark->parent.lock(), small);
}

TEST_F(ShipEffects, ADyingEnemyBreaksUpInSmallExplosionsAndInertRingsAndGivesItsExperience) {
    stage(1);
    auto enemy = battle->enemyShip;
    tick();
    enemy->evasion = nullptr;
    // Both values are read before the fatal hit, as the gain is checked as a difference from them.
    const int experience = world->player->experience;
    const int level = world->player->level;
    fatalHit(*enemy);

    // The first big explosion falls on the first dying tick, so a single tick is enough to find
    // its ring.
    tick();
    const auto rings = live<battle::Emp>();
    ASSERT_EQ(rings.size(), 1u) << "the first big explosion";
    const auto ring = rings[0];
    EXPECT_TRUE(ring->inert);
    EXPECT_EQ(ring->speed, 4);
    EXPECT_EQ(ring->frames, enemy->empAnim);
    EXPECT_EQ(layerOf(*ring), "EnemyShip");
    // Four more ticks bring the ship to its fifth dying tick, the first at which a small explosion
    // is due.
    tick(4);
    const auto small = playing<objects::Effect>("smallexplode0000.png");
    ASSERT_EQ(small.size(), 1u) << "one small explosion every five dying ticks";
    EXPECT_EQ(small[0]->animator->frameDelay, 3);
    // Small explosions scatter up to 0.35 of the width to either side of the centre, which is 70
    // for a width of 200; the 1 is slack.
    EXPECT_LT(std::abs(small[0]->position->x - enemy->position->x), enemy->getWidth() * 0.35 + 1);

    // A ring shows each of its sixteen frames for four ticks.
    while (!ring->_removed) tick();
    // Sixteen frames of four ticks make 64; the ring's own count stands at 66 by the time its
    // removal is seen.
    EXPECT_EQ(ring->internalTicks, 66);

    // The width is taken while the ship is still whole, for the scale of the closing flash below.
    const double width = enemy->getWidth();
    untilDestroyed(*enemy);
    const auto counters = live<objects::ExperienceCounter>();
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0]->xp, 2000);
    // Where the ship was when it broke up; its last step still moved it a little.
    EXPECT_NEAR(counters[0]->position->x, enemy->position->x, 10);
    EXPECT_NEAR(counters[0]->position->y, enemy->position->y, 10);
    EXPECT_EQ(world->player->experience, experience + 2000);
    EXPECT_GT(world->player->level, level) << "a kill this large levels a new captain";
    // Other flashes of the same picture lie in other layers, so only those in BeforeGUI are
    // gathered. Comparing the whole list checks the number and the scale together: one flash, at
    // scale 5 for a width of 200.
    std::vector<double> scales;
    for (const auto& flash : playing("death-flash0000.png"))
        if (layerOf(*flash) == "BeforeGUI") scales.push_back(flash->scaleX);
    EXPECT_EQ(scales, std::vector<double>{width / 40}) << "the closing flash covers the hull, in front of all";
}

TEST_F(ShipEffects, ThePlayersShipGivesNoExperienceAndAFuelTankFlashesAtItsFourCorners) {
    stage(1);
    fatalHit(*battle->playerShip);
    untilDestroyed(*battle->playerShip);
    EXPECT_TRUE(live<objects::ExperienceCounter>().empty());

    stage(1);  // a lost battle takes no more hits
    // The tanker is a third ship beside the battle's own two, so it is given its depth and place
    // by hand.
    auto tanker = CapitalShip::create(1);
    auto d = definitions::ship::ShipDefinitionExplode::create();
    d->health = d->totalHealth = d->untransformedHealth = 1000;
    d->im = picture(200, 100, 0, 0, 200, 100);
    tanker->setDefinition(d);
    // At this depth the tanker's flashes go to the BeforePlayer layer, by which they are picked
    // out below.
    tanker->depth = battle->farDepth;
    tanker->position->setValues(600, 200);
    tick();
    tanker->evasion = nullptr;
    fatalHit(*tanker);
    untilDestroyed(*tanker);
    // The tanker's own breaking-up flash stands at its centre, the four tank flashes 60 off
    // on both axes, all at scale 3 and at its depth, behind the player.
    std::vector<std::shared_ptr<Entity>> flashes;
    for (const auto& flash : playing("death-flash0000.png"))
        if (flash->scaleX == 3 && layerOf(*flash) == "BeforePlayer") flashes.push_back(flash);
    ASSERT_EQ(flashes.size(), 5u);
    // The mean of the five positions is the tanker's centre: the four corner offsets of plus and
    // minus 60 cancel out and the fifth flash adds none. The centre is thus found without asking
    // where the ship drifted to while dying.
    double cx = 0, cy = 0;
    for (const auto& flash : flashes) {
        cx += flash->position->x / 5;
        cy += flash->position->y / 5;
    }
    int corners = 0;
    // A corner is 60 away on both axes; the centre flash is 0 away and isn't counted, so four of
    // the five match. The tiny tolerance absorbs the rounding of the mean.
    for (const auto& flash : flashes)
        if (std::abs(std::abs(flash->position->x - cx) - 60) < 1e-6 && std::abs(std::abs(flash->position->y - cy) - 60) < 1e-6)
            ++corners;
    EXPECT_EQ(corners, 4);
    // Searching by the ring class leaves out plain effects that play the same red picture. This
    // ring runs at speed 3, where a ring of the breaking up has 4.
    const auto red = playing<battle::Emp>("redemp0000.png");
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0]->speed, 3);
}

TEST_F(ShipEffects, ACriticalSpotBlowsUpInItsOwnShrapnelWithABigExplosionAndAFlash) {
    auto marked = std::make_shared<definitions::SceneImage>();
    marked->imName = "critical_a0000.png";
    marked->im = qor::resource::Resources::getImage("critical_a0000.png");
    marked->x = 420;
    marked->y = 290;
    marked->sx = marked->sy = 0.5;
    // A picture that failed to load stops the test here, before the search for a live spot.
    ASSERT_TRUE(marked->im);
    // Half of the marked spots are live in a battle: the first seed that keeps this one.
    std::shared_ptr<battle::ShipCritical> spot;
    // Each seed needs a whole new battle, because the spots are chosen while it is initialised.
    // The seed is set right before that call, so random draws made while creating and entering the
    // scene can't shift the outcome.
    for (unsigned seed = 1; seed < 40 && !spot; ++seed) {
        world->player->ships = {hull()};
        battle = scenes::BattleScene::create();
        battle->enemy = opponent(1);
        battle->enemy->ships[0]->images = {marked};
        enter();
        core::PlainRandom::seed(seed);
        battle->initialise();
        if (!battle->enemyShip->criticalParts.empty()) spot = battle->enemyShip->criticalParts[0];
    }
    ASSERT_TRUE(spot);
    tick();
    // Without a scale other than 1, the comparison of the shrapnel's scale with the spot's would
    // also pass for shrapnel that ignored it.
    ASSERT_NE(spot->scaleX, 1) << "the spot is drawn at half size";

    spot->damaged(200, battle->playerShip);
    ASSERT_TRUE(spot->exploded);
    // The shrapnel's picture is named after the spot's own, with the word put before the frame
    // number: critical_a0000.png gives critical_ashrapnel0000.png.
    const auto pieces = playing<objects::Effect>("critical_ashrapnel0000.png");
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->scaleX, spot->scaleX);
    EXPECT_EQ(pieces[0]->scaleY, spot->scaleY);
    EXPECT_EQ(pieces[0]->position->x, spot->position->x);
    EXPECT_EQ(playing<objects::Effect>("redemp0000.png").size(), 1u);
    const auto flashes = playing("death-flash0000.png");
    ASSERT_EQ(flashes.size(), 1u);
    // The flash keeps its full scale although the spot is drawn at half size.
    EXPECT_EQ(flashes[0]->scaleX, 1);
    EXPECT_EQ(flashes[0]->position->y, spot->position->y);

    // Neither a direct call nor a further hit may set it off again. No tick has passed since the
    // first explosion, so its pieces are still there and a second set would raise the counts to 2.
    spot->explode();
    spot->damaged(500, battle->playerShip);
    EXPECT_EQ(playing<objects::Effect>("critical_ashrapnel0000.png").size(), 1u) << "a spot blows up once";
    EXPECT_EQ(playing("death-flash0000.png").size(), 1u);
}

TEST_F(ShipEffects, AShotEnemyPodGoesUpInABigExplosionAndATripleFlash) {
    stage(1);
    // Destroying the ships directly skips their dying time and leaves one pod of each side.
    battle->enemyShip->destroy();
    battle->playerShip->destroy();
    // The pods start where their ships broke up, under the ships' own flashes: count what a hit adds.
    const auto blastsAt = [this](double x) {
        // Each comparison adds 1 or 0 to its count. Exact equality of positions is sound here
        // because no tick passes between the two counts around a hit, so nothing has moved.
        int triple = 0, big = 0;
        for (const auto& flash : playing("death-flash0000.png")) triple += flash->position->x == x && flash->scaleX == 3;
        for (const auto& e : playing<objects::Effect>("redemp0000.png")) big += e->position->x == x;
        return std::make_pair(triple, big);
    };
    const auto pods = live<battle::EscapePod>();
    ASSERT_EQ(pods.size(), 2u);
    for (const auto& pod : pods) {
        const double x = pod->position->x;
        const auto before = blastsAt(x);
        // Even so slight a hit sets off the enemy's pod, side 1, while the player's pod adds
        // neither a blast nor a flash.
        pod->damaged(0.001, nullptr);
        const auto after = blastsAt(x);
        const int expected = pod->side == 1 ? 1 : 0;
        EXPECT_EQ(after.first - before.first, expected) << "side " << pod->side;
        EXPECT_EQ(after.second - before.second, expected) << "side " << pod->side;
    }
}

TEST_F(ShipEffects, AnEnemyBayLasersHitMarkStaysInFrontWhileItsExplosionGoesBack) {
    stage(1);
    tick();
    auto enemy = battle->enemyShip;
    // The item returns a general ship part; the cast holds because a laser bay item makes a laser
    // bay.
    auto bay = std::static_pointer_cast<battle::parts::LaserBay>(laserBay()->getShipPart());
    // A bay filed at or beyond the hull's slot count is removed, so slot 0 needs a count of at
    // least 1.
    enemy->definition->slots = 1;
    enemy->addPart(bay, 0);
    tick();
    // The beam is fired directly, past the launch gate, so that the test holds the very beam whose
    // end it follows.
    auto laser = bay->fireMunition<battle::Laser>();
    ASSERT_LT(laser->depth, 0.8);
    // The end point is kept from the start, since the mark and the smoke are looked up by it after
    // the beam is gone.
    const double endX = laser->endX;
    for (int i = 0; i < 200 && !laser->_removed; ++i) tick();
    ASSERT_TRUE(laser->_removed);
    const auto marks = playing<objects::Effect>("hitnothing0000.png");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->position->x, endX);
    EXPECT_EQ(layerOf(*marks[0]), "AfterPlayer");
    int smoke = 0;
    // Smoke elsewhere in the battle doesn't count; only the puff at the beam's end belongs to this
    // hit.
    for (const auto& e : playing<objects::Effect>("smoke0000.png"))
        if (e->position->x == endX) {
            ++smoke;
            EXPECT_EQ(layerOf(*e), "BeforePlayer");
        }
    EXPECT_EQ(smoke, 1) << "the laser hit the player's ship";
}

TEST_F(ShipEffects, TheFirstBattleHintsClickToFireOverTheFirstBaysIcon) {
    // The order of the cases matters because they share one static flag. The empty slot raises it
    // without a hint and it is lowered by hand, so the next case is again a first battle; that one
    // raises it for good, which makes the third a second battle.
    struct Case {
        const char* name;
        bool firstSlotEmpty;
        bool hinted;
    };
    // The flag is raised after the 200th tick of the first battle, with or without a hint.
    for (const auto& c : {Case{"empty first slot", true, false}, Case{"first battle", false, true},
                          Case{"second battle", false, false}}) {
        auto flying = hull();
        flying->slots = 2;
        flying->specialWeapons = {c.firstSlotEmpty ? nullptr : laserBay(), laserBay()};
        stage(1, "", flying);
        const auto& first = battle->playerShip->specialWeapons[0];
        // Three ticks are enough for the hint to appear and far too few for the flag, which waits
        // for the 200th.
        tick(3);
        std::vector<std::shared_ptr<objects::Hint>> hints;
        // The list of hints is static and outlives a battle, so removed ones are skipped here and
        // the list is emptied after each case.
        for (const auto& h : objects::Hint::allHints)
            if (!h->_removed) hints.push_back(h);
        ASSERT_EQ(hints.size(), c.hinted ? 1u : 0u) << c.name;
        if (c.hinted) {
            EXPECT_EQ(hints[0]->over.lock(), first->extraButton) << c.name;
            ASSERT_EQ(hints[0]->lineEntities.size(), 1u);
            EXPECT_EQ(hints[0]->lineEntities[0]->vars->get("oldText").toString(), "Click to fire!");
        }
        // With the three ticks before, the battle stands at 203, past the 200th.
        tick(200);
        EXPECT_TRUE(scenes::BattleScene::clickToFireCreated) << c.name;
        if (c.firstSlotEmpty) scenes::BattleScene::clickToFireCreated = false;
        objects::Hint::allHints.clear();
    }
}

TEST_F(ShipEffects, LowFuelAndLowHealthRaiseBlinkingSignsOverTheShip) {
    stage(1);
    // Fuel is read from the player's stored ship, not from the battle ship, whose health is set
    // directly further down. At 19 of 100 only the fuel sign may appear.
    world->player->ships[0]->totalFuel = 100;
    world->player->ships[0]->fuel = 19;
    auto player = battle->playerShip;
    tick();
    ASSERT_TRUE(player->fuelWarning);
    EXPECT_FALSE(player->healthWarning);
    EXPECT_EQ(shows(*player->fuelWarning), "fuelwarning.png");
    EXPECT_EQ(layerOf(*player->fuelWarning), "gui0");
    player->health = 0.24 * player->totalHealth;
    tick();
    ASSERT_TRUE(player->healthWarning);
    EXPECT_EQ(shows(*player->healthWarning), "healthwarning.png");
    EXPECT_EQ(live<objects::Warning>().size(), 2u);
    EXPECT_NEAR(player->healthWarning->position->y, player->position->y - 48, 1) << "placed before the ship's own step";
    std::vector<double> seen;
    // Only changes of alpha are recorded, so 120 ticks shrink to the sequence of phases. A sign
    // that didn't blink would give one value, and one that faded gradually would give many.
    for (int i = 0; i < 120; ++i) {
        tick();
        const double a = player->healthWarning->alpha;
        if (seen.empty() || seen.back() != a) seen.push_back(a);
    }
    EXPECT_EQ(seen, (std::vector<double>{0.4, 1.0, 0.4})) << "dim, then bright for 50 ticks, then dim";
}
