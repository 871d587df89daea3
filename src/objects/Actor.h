#pragma once
// The base of every game object that belongs to a side and stands on a pseudo-depth plane:
// battle ships and their parts, munitions, craft and loot, the docked scene's places and
// pads, asteroids and the props of a backdrop. Depth scales the actor and sets how strongly
// the scene's colour cast tints it. An actor also carries health, a blinking damage flash,
// a shake of its image, a state number whose tick count drives frame loops, and it deals
// damage at a point to every actor of the other side whose opaque pixels are there.

#include <cstdint>
#include <memory>
#include <vector>

#include "qor/game/Entity.h"
#include "qor/game/TickGrid.h"

namespace qor::game {
class Scene;
}

namespace objects {

class Actor : public qor::game::Entity {
public:
    // Registered as "battle.Actor", its name before it moved here: JSON naming it reads back as
    // this class (docs/architecture.md, names registered under another package).
    CORE_CLASS(Actor, "battle.Actor", qor::game::Entity)

    using Images = std::vector<std::shared_ptr<qor::flash::display::Image>>;

    static constexpr int FLASH_TICKS = 50;
    static constexpr int SHAKE_TICKS = 30;

    static std::shared_ptr<Actor> create();
    // A still prop of a backdrop (base::SceneBuilder): an actor that keeps its size at any
    // depth.
    static std::shared_ptr<qor::game::Entity> createProp();
    void construct();

    double depth = 1;  // 1 is the front plane; smaller is farther away
    bool scaleOnDepth = true;
    int side = 0;  // 0 the player's side, 1 the enemy's
    double scaleDepthX = 1;
    double scaleDepthY = 1;
    int state = 0;  // a subclass's state machine
    int stateTicks = 0;
    int randomFrame = 0;  // offsets frame loops so that actors do not run in step
    std::vector<int> standardColoring{255, 255, 255};
    bool tintOnDepth = true;
    double health = 1;
    double totalHealth = 1;
    int flashing = 0;  // flash countdown
    int shake = 0;     // shake countdown
    double shakeX = 0;
    double shakeY = 0;
    double shakeMagnitude = 0;  // decays with each displacement, never reset
    std::weak_ptr<Actor> parentActor;
    double initialX = 0;  // where the actor stood at its first update (a launcher sets it for its munitions)
    double initialY = 0;
    double depthScaleMult = 1;  // how strongly depth shrinks the actor
    double offsetX = 0;         // where a part sits on its ship's hull
    double offsetY = 0;
    std::weak_ptr<qor::game::Scene> bs;  // the battle the actor was made in, if it was made in one
    bool ignoreDamage = false;
    bool pixelCheckDamage = true;
    bool hasUpdated = false;

    virtual void battleFlash() { flashing = FLASH_TICKS; }
    virtual void damaged(double amount, const std::shared_ptr<Actor>& source);
    virtual void doShake(double magnitude);
    // The unit direction of the movement since the last update; 0 when it did not move.
    virtual double directionX();
    virtual double directionY();
    virtual bool blockedByMiddleGround();
    // Damages every actor of the other side (or of both) whose opaque pixels lie at the
    // point; gives the last one hit.
    virtual std::shared_ptr<Actor> createDamage(double x, double y, double damage, bool hitOwnSide = false);
    // Whether the actor's picture shows an opaque pixel at the point, in scene coordinates.
    // A subclass chooses which entity's picture answers (pictureForHits), not the test.
    virtual bool pixelCheck(double x, double y);
    // The entity whose picture answers the actor's pixel tests: its own; a ship's hull.
    virtual const qor::game::Entity* pictureForHits() { return this; }
    virtual double shakeOffset() { return getWidth() / 5; }
    virtual void tint(int red, int green, int blue);
    virtual int loop(const Images& images, int ticksPerFrame, bool randomStart = false);
    virtual int pingPong(const Images& images, int ticksPerFrame);
    virtual void changeState(int newState);
    virtual bool offScreen();

    // The entity's update, after which a battle's open damage grid files the actor where the
    // update left it.
    void update() override;
    void _update() override;
    // The entity's picture, which an open damage grid then knows may be hit.
    void setImage(const std::shared_ptr<qor::flash::display::Image>& image) override;

private:
    friend class DamageGrid;
    void stepShake();
    void stepFlash();
    void scaleByDepth();
    // The scene's colour cast, or null when the scene has none.
    const std::vector<int>* sceneColoring();
    bool hitAt(Actor& target, double x, double y);

    // The scene sceneColoring last looked at, and its colour cast (null when it has none):
    // which kind of scene an actor stands in is asked once, not every tick.
    std::weak_ptr<qor::game::Scene> coloringScene_;
    const std::vector<int>* coloring_ = nullptr;
    // The actor's place in the damage grid that filed it last, valid for that filing only.
    qor::game::TickGrid::Place damagePlace_;
};

}  // namespace objects
