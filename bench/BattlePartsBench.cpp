// One tick of a busy battle, updates only: six capital ships (three a side) and about 300
// munitions and craft of every kind in flight among them (lasers, missiles, torpedoes,
// flares, flak bursts, mines, bullets, fighters, bombers, weapon and repair drones, repair
// beams). Everything removed during the measured ticks is made again between them, so each
// tick sees the same crowd.
//   BM_BattleTickOfMunitions: the time of one such tick.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "HeadlessGame.h"
#include "battle/Bomber.h"
#include "battle/Bullet.h"
#include "battle/CapitalShip.h"
#include "battle/Fighter.h"
#include "battle/FlakBullet.h"
#include "battle/Flare.h"
#include "battle/Laser.h"
#include "battle/Mine.h"
#include "battle/Missile.h"
#include "battle/RepairDroid.h"
#include "battle/Torpedo.h"
#include "battle/WeaponDroid.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "objects/Effect.h"
#include "platform/BitmapData.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/SpriteSheet.h"
#include "scenes/BattleScene.h"

namespace {

using battle::CapitalShip;

// Ships lie in one list by side: 0 to 2 belong to side 0, 3 to 5 to side 1, so side * 3 + i finds
// a ship. The placing functions rely on that order.
struct Field {
    std::shared_ptr<scenes::BattleScene> scene;
    std::vector<std::shared_ptr<CapitalShip>> ships;
    std::shared_ptr<qor::resource::SpriteSheet> sheet;
    std::shared_ptr<qor::flash::display::Image> hull;
};

// Every draw comes from the one sequence seeded in the benchmark, so adding, dropping or
// reordering a call shifts the placements after it.
double r() { return core::PlainRandom::next(); }

// Builds a one-colour picture in memory and leaves its sheet in the field as well as in the image.
// The image spans the whole sheet, its u1 and v1 being the full width and height.
std::shared_ptr<qor::flash::display::Image> opaque(Field& f, int w, int h) {
    f.sheet = qor::resource::SpriteSheet::create();
    f.sheet->native = platform::BitmapData::create(w, h, true, 0xFF808080u);
    auto image = qor::flash::display::Image::create();
    image->_width = w;
    image->_height = h;
    image->u1 = w;
    image->v1 = h;
    image->spriteSheet = f.sheet;
    return image;
}

// Entities already flagged as removed can still be in the scene's list, so they are skipped;
// counting them would leave fill() short of its targets.
template <class T> int live(const Field& f) {
    int n = 0;
    for (const auto& e : *f.scene->entities->every<T>())
        if (!e->_removed) ++n;
    return n;
}

std::shared_ptr<CapitalShip> enemyOf(const Field& f, int side) {
    // The factor just under 3 keeps the index at 2 even for a draw of exactly 1. A draw of 0.5
    // gives 1.4995, so 1, which for side 0 is ship 4.
    const int i = static_cast<int>(r() * 2.999);
    return f.ships[static_cast<std::size_t>((side == 0 ? 3 : 0) + i)];
}

void placeLaser(const Field& f, int side) {
    auto from = f.ships[static_cast<std::size_t>(side * 3)], to = enemyOf(f, side);
    auto l = battle::Laser::create();
    l->side = side;
    // One draw sets both the position and the recorded start, so the two agree; it shifts the shot
    // up to 50 either way from the ship.
    l->position->x = l->initialX = from->getX() + (r() - 0.5) * 100;
    l->position->y = l->initialY = from->getY();
    l->endX = to->getX() + (r() - 0.5) * 60;
    l->endY = to->getY();
    l->muzzleScale = 0.2;
    l->damage = 1;
}

// Serves any munition type with these fields. It starts from the side's second ship, while lasers,
// torpedoes and drones use the first and craft the third.
template <class M> void placeMunition(const Field& f, int side) {
    auto from = f.ships[static_cast<std::size_t>(side * 3 + 1)], to = enemyOf(f, side);
    auto m = M::create();
    m->side = side;
    m->position->x = from->getX();
    m->position->y = from->getY();
    m->target = to;
    m->endX = to->getX();
    m->endY = to->getY();
    m->initialDepth = side == 0 ? 1 : 0.6;
    m->damage = 1;
}

template <class C> void placeCraft(const Field& f, int side) {
    auto carrier = f.ships[static_cast<std::size_t>(side * 3 + 2)];
    auto c = C::create();
    c->side = side;
    c->parentShip = carrier;
    c->position->x = carrier->getX() + (r() - 0.5) * 300;
    c->position->y = carrier->getY() + (r() - 0.5) * 200;
    // Side 0 flies at depth 0.5, side 1 at 1.
    c->depth = 0.5 + side * 0.5;
    c->changeState(c->stateAttack);
    c->target = enemyOf(f, side);
    c->rotation = r() * 360;
}

void placeTorpedo(const Field& f, int side) {
    auto from = f.ships[static_cast<std::size_t>(side * 3)], to = enemyOf(f, side);
    auto t = battle::Torpedo::create();
    t->startX = from->getX();
    t->startY = from->getY();
    // The end point is only a fifth of the way across and 90 towards the enemy's row. From a ship
    // at 200, 450 to one at 760 it is 312, 360; the enemy itself is kept as the target.
    t->endX = from->getX() + (to->getX() - from->getX()) / 5;
    t->endY = from->getY() + (side == 0 ? -90 : 90);
    t->startDepth = 1;
    t->endDepth = 0.5;
    t->hits = true;
    t->target = to;
    t->damage = 1;
}

template <class D> void placeDroid(const Field& f, int side) {
    auto d = D::create();
    d->parentShip = f.ships[static_cast<std::size_t>(side * 3)];
    d->side = side;
}

// Tops each kind up to its share of about 300 objects.
void fill(Field& f) {
    // Plain function pointers are enough here: the template instances and the flare's lambda,
    // which captures nothing, all convert to them.
    struct Kind { int (*count)(const Field&); void (*make)(const Field&, int); int target; };
    static const Kind kinds[] = {
        {live<battle::Laser>, placeLaser, 80},
        {live<battle::Missile>, placeMunition<battle::Missile>, 40},
        {live<battle::Mine>, placeMunition<battle::Mine>, 20},
        {live<battle::FlakBullet>, placeMunition<battle::FlakBullet>, 10},
        {live<battle::Torpedo>, placeTorpedo, 16},
        {live<battle::Flare>, [](const Field& fl, int side) {
             auto flare = battle::Flare::create();
             flare->side = side;
             flare->position->x = fl.ships[static_cast<std::size_t>(side * 3)]->getX();
             flare->dx = -(r() + 1);
         }, 6},
        {live<battle::Fighter>, placeCraft<battle::Fighter>, 60},
        {live<battle::Bomber>, placeCraft<battle::Bomber>, 20},
        {live<battle::WeaponDroid>, placeDroid<battle::WeaponDroid>, 12},
        {live<battle::RepairDroid>, placeDroid<battle::RepairDroid>, 12},
    };
    // The count is taken once per kind, then the missing ones are made on alternate sides starting
    // with side 0: 77 lasers of 80 gives sides 0, 1, 0. A kind at or over its target gets nothing.
    for (const Kind& k : kinds)
        for (int n = k.count(f), side = 0; n < k.target; ++n, side ^= 1) k.make(f, side);
}

Field makeField() {
    Field f;
    f.scene = scenes::BattleScene::create();
    // Set before the first ship is made, since no later line hands the new entities their scene,
    // yet fill() counts them in it.
    qor::Machine::currentlyUpdatingScene = f.scene;
    f.hull = opaque(f, 200, 120);
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 3; ++i) {
            auto ship = CapitalShip::create(side);
            ship->side = side;
            ship->position->x = 200 + i * 280;
            ship->position->y = side == 0 ? 450 : 150;
            // Enough health that hits of damage 1 make no real dent, however many ticks are
            // measured.
            ship->health = ship->totalHealth = 1e12;
            ship->setImage(f.hull);
            f.ships.push_back(ship);
        }
    return f;
}

void BM_BattleTickOfMunitions(benchmark::State& state) {
    bench::GameData data;
    core::TraceCapture quiet;
    // Seeded after the game data is set up, so draws made there cannot change the field.
    core::PlainRandom::seed(7);
    Field f = makeField();
    fill(f);
    for (int i = 0; i < 50; ++i) {  // into the flight: drones out, beams on, bullets about
        f.scene->update();
        fill(f);
    }
    for (auto _ : state) {
        f.scene->update();
        // The refill is kept out of the timing, and it follows the update so that the next tick
        // starts with a full crowd.
        state.PauseTiming();
        fill(f);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(f.scene->entities->allEntities->size());
    state.counters["effects"] = static_cast<double>(f.scene->entities->every<objects::Effect>()->size());
    // The scene is emptied while it is still the current one; the static pointer, which outlives
    // this function, is cleared last.
    for (const auto& e : *f.scene->entities->allEntities) e->remove(false);
    f.scene->entities->cleanUpEntities();
    qor::Machine::currentlyUpdatingScene = nullptr;
}
// The library may call the function several times while settling the iteration count; each call
// seeds again and builds its own field.
BENCHMARK(BM_BattleTickOfMunitions)->Unit(benchmark::kMicrosecond);

}  // namespace
