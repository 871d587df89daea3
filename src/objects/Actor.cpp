#include "objects/Actor.h"

#include <algorithm>
#include <cmath>

#include "objects/DamageGrid.h"
#include "core/PlainRandom.h"
#include "objects/Asteroid.h"
#include "objects/Effect.h"
#include "objects/SceneView.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/game/EntityPixelTest.h"
#include "qor/game/Scene.h"

namespace objects {

namespace {
constexpr int RANDOM_FRAME_RANGE = 100000;
constexpr int SHAKE_DRAW_PERIOD = 4;
constexpr double SHAKE_DECAY = 0.9;
constexpr int FLASH_PERIOD = 20;
constexpr int FLASH_BRIGHT_ABOVE = 10;
constexpr double FLASH_BRIGHTNESS = 2.0;
constexpr double TINT_DEPTH_SHARE = 0.64;
constexpr double LIGHT_SCALE = 0.5 / 1000;
constexpr double DAMAGE_SQUARE = 10;
// The pixel samples of a hit: offsets -9 to +6 in steps of 3 on each axis.
constexpr int SAMPLE_FIRST = -3, SAMPLE_LAST = 2, SAMPLE_STEP = 3;
}  // namespace

std::shared_ptr<Actor> Actor::create() {
    auto actor = std::make_shared<Actor>();
    actor->construct();
    return actor;
}

std::shared_ptr<qor::game::Entity> Actor::createProp() {
    auto prop = create();
    prop->scaleOnDepth = false;
    return prop;
}

void Actor::construct() {
    scaleDepthX = scaleDepthY = 1;
    if (auto scene = getScene(); scene && SceneView::installed().isBattle(*scene)) bs = scene;
    else bs.reset();
    offsetX = offsetY = 0;
    depthScaleMult = 1;
    health = totalHealth = 1;
    tintOnDepth = true;
    randomFrame = std::min(static_cast<int>(core::PlainRandom::next() * RANDOM_FRAME_RANGE), RANDOM_FRAME_RANGE - 1);
    depth = 1;
    scaleOnDepth = true;
    side = 0;
    standardColoring = {255, 255, 255};
    pixelCheckDamage = true;
    qor::game::Entity::construct();
}

void Actor::damaged(double amount, const std::shared_ptr<Actor>&) { health -= amount; }

void Actor::doShake(double magnitude) {
    if (shakeMagnitude >= magnitude) return;
    shake = SHAKE_TICKS;
    shakeMagnitude = magnitude;
}

double Actor::directionX() {
    const double ddx = getX() - lastX, ddy = getY() - lastY;
    const double d = std::sqrt(ddx * ddx + ddy * ddy);
    return d > 0 ? ddx / d : 0;
}

double Actor::directionY() {
    const double ddx = getX() - lastX, ddy = getY() - lastY;
    const double d = std::sqrt(ddx * ddx + ddy * ddy);
    return d > 0 ? ddy / d : 0;
}

bool Actor::blockedByMiddleGround() {
    const auto scene = getScene();
    if (!scene) return false;
    const double x = getX(), y = getY();
    // In a battle's tick the middle ground is picked out of the asteroids once.
    if (DamageGrid* grid = DamageGrid::openFor(*scene->entities)) {
        for (const auto& asteroid : grid->middleGround())
            if (qor::game::EntityHelper::pixelCheckAt(*asteroid, x, y)) return true;
        return false;
    }
    bool blocked = false;
    scene->entities->every<Asteroid>()->walk([&](const qor::game::Entity::Ptr& asteroid) {
        blocked = DamageGrid::inMiddleGround(*asteroid) && qor::game::EntityHelper::pixelCheckAt(*asteroid, x, y);
        return !blocked;
    });
    return blocked;
}

bool Actor::hitAt(Actor& target, double x, double y) {
    if (!qor::game::EntityHelper::overlapsWorldRect(target, x - DAMAGE_SQUARE / 2, y - DAMAGE_SQUARE / 2, DAMAGE_SQUARE,
                                                    DAMAGE_SQUARE))
        return false;
    if (!target.pixelCheckDamage) return true;
    const qor::game::Entity* picture = target.pictureForHits();
    if (!picture) return false;
    // A pixel test only looks, so the first sample on an opaque pixel decides. The picture
    // and its place are read once for all the samples.
    return qor::game::EntityPixelTest(*picture).anyAt(x, y, SAMPLE_FIRST, SAMPLE_LAST, SAMPLE_STEP);
}

std::shared_ptr<Actor> Actor::createDamage(double x, double y, double damage, bool hitOwnSide) {
    if (side == 0 && blockedByMiddleGround()) {
        Effect::createBlocked(x, y);
        return nullptr;
    }
    const auto scene = getScene();
    if (!scene) return nullptr;
    std::shared_ptr<Actor> last;
    std::shared_ptr<Actor> self;  // taken at the first hit: most calls hit nothing
    const auto tryHit = [&](Actor& actor) {
        if (actor.ignoreDamage) return;
        if (actor.side == side && !hitOwnSide) return;
        if (!hitAt(actor, x, y)) return;
        // Held before its damage runs game code.
        const auto hit = actor.self<Actor>();
        if (!self) self = std::static_pointer_cast<Actor>(shared_from_this());
        hit->damaged(damage, self);
        DamageGrid::refile(*hit);  // the hit may have moved it, changed its picture or removed it
        last = hit;
    };
    // In a battle's tick only the actors filed near the point are tested; elsewhere every one.
    // The actor dealing the damage may have moved in the update under way: filed again when
    // the damage can reach it.
    if (hitOwnSide) DamageGrid::refile(*this);
    DamageGrid* grid = DamageGrid::openFor(*scene->entities);
    if (grid && grid->visitNear(x, y, DAMAGE_SQUARE / 2, side, hitOwnSide, tryHit)) return last;
    scene->entities->every<Actor>()->walkInPlace(
        [&](const qor::game::Entity::Ptr& entry) { tryHit(static_cast<Actor&>(*entry)); });
    return last;
}

bool Actor::pixelCheck(double x, double y) {
    const qor::game::Entity* picture = pictureForHits();
    return picture && qor::game::EntityHelper::pixelCheckAt(*picture, x, y);
}

void Actor::tint(int red, int green, int blue) {
    const double t = depth * TINT_DEPTH_SHARE;
    tintr = (red + (255 - red) * t) / 255;
    tintg = (green + (255 - green) * t) / 255;
    tintb = (blue + (255 - blue) * t) / 255;
    lightr = (1 - t) * red * LIGHT_SCALE;
    lightg = (1 - t) * green * LIGHT_SCALE;
    lightb = (1 - t) * blue * LIGHT_SCALE;
    if (!children) return;
    children->walk([&](const qor::game::Entity::Ptr& child) {
        child->tintr = tintr;
        child->tintg = tintg;
        child->tintb = tintb;
        child->lightr = lightr;
        child->lightg = lightg;
        child->lightb = lightb;
    });
}

int Actor::loop(const Images& images, int ticksPerFrame, bool randomStart) {
    if (images.empty() || ticksPerFrame < 1) return 0;
    long long f = stateTicks / ticksPerFrame;
    if (randomStart) f += randomFrame;
    const int index = static_cast<int>(f % static_cast<long long>(images.size()));
    setImage(images[index]);
    return index;
}

int Actor::pingPong(const Images& images, int ticksPerFrame) {
    if (images.empty() || ticksPerFrame < 1) return 0;
    const int n = static_cast<int>(images.size());
    int f = (stateTicks / ticksPerFrame) % (2 * n);
    if (f >= n) f = 2 * n - f - 1;  // each end image shows twice in a row
    setImage(images[f]);
    return f;
}

void Actor::changeState(int newState) {
    state = newState;
    stateTicks = 0;
}

bool Actor::offScreen() { return !getHelper()->onScreen(true, true); }

void Actor::update() {
    qor::game::Entity::update();
    DamageGrid::refile(*this);
}

void Actor::setImage(const std::shared_ptr<qor::flash::display::Image>& image) {
    qor::game::Entity::setImage(image);
    DamageGrid::pictureChanged(*this);
}

void Actor::_update() {
    if (!hasUpdated) {
        initialX = getX();
        initialY = getY();
        hasUpdated = true;
    }
    // The anchor shows the displacement drawn on the previous tick. An actor without an
    // image has no width to scale it by and keeps its centre.
    const double offset = shakeOffset();
    setHandleX(offset != 0 ? shakeX / offset : 0);
    setHandleY(offset != 0 ? shakeY / offset : 0);
    stepShake();
    stepFlash();
    setX(getX() + dx);
    setY(getY() + dy);
    ++stateTicks;
    if (scaleOnDepth) scaleByDepth();
    const auto* cast = tintOnDepth ? sceneColoring() : nullptr;
    if (cast) tint((*cast)[0], (*cast)[1], (*cast)[2]);
}

void Actor::stepShake() {
    if (shake > 0) {
        --shake;
        if (shake % SHAKE_DRAW_PERIOD == 0) {
            const double r1 = core::PlainRandom::next();
            const double r2 = core::PlainRandom::next();
            shakeX = (r1 - 0.5) * shakeMagnitude;
            shakeY = (r2 - 0.5) * shakeMagnitude;
            shakeMagnitude *= SHAKE_DECAY;
        }
    } else {
        shakeX = shakeY = 0;  // one tick after the last displacement was drawn
    }
}

void Actor::stepFlash() {
    if (flashing > 0) {
        --flashing;
        setBrightness(flashing % FLASH_PERIOD > FLASH_BRIGHT_ABOVE ? FLASH_BRIGHTNESS : 1);
    } else {
        setBrightness(1);
    }
}

void Actor::scaleByDepth() {
    const double s = 1 - (1 - depth) * depthScaleMult;
    scaleX = s * scaleDepthX;
    scaleY = s * scaleDepthY;
}

const std::vector<int>* Actor::sceneColoring() {
    // The weak reference held keeps the scene's record, so a scene made where a freed one
    // stood never passes for it.
    const bool sameScene = !scene.expired() && !scene.owner_before(coloringScene_) && !coloringScene_.owner_before(scene);
    if (!sameScene) {
        const auto current = getScene();
        coloringScene_ = current;
        coloring_ = nullptr;
        if (current) coloring_ = SceneView::installed().colourCast(*current);
    }
    return coloring_ && coloring_->size() >= 3 ? coloring_ : nullptr;
}

CORE_REGISTER(Actor) {
    CORE_ADD_FIELDS(Actor, depth, scaleOnDepth, side, scaleDepthX, scaleDepthY, state, stateTicks, randomFrame,
                    standardColoring, tintOnDepth, health, totalHealth, flashing, shake, shakeX, shakeY,
                    shakeMagnitude, parentActor, initialX, initialY, depthScaleMult, offsetX, offsetY, bs,
                    ignoreDamage, pixelCheckDamage, hasUpdated)
}

}  // namespace objects
