#pragma once
// The short-lived pictures that mark an event on the battle field and on the map: a muzzle
// flash at a cannon, a miss mark where a laser ends, sparks on a damaged hull, small and
// large explosions, a white flash, drifting shrapnel and the "Blocked!" notice. Callers
// never build these pictures themselves; they call a creator with a point (and the depth of
// the object that caused it) and may attach, scale or re-layer what comes back.
//
// Effects play no sound, use no random numbers and never fade: a once-played effect removes
// itself after its last frame, a looping one lives until its caller, its parent or its scene
// ends it (shrapnel also once it has drifted off the screen).

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace objects {

class Effect : public qor::game::Entity {
public:
    CORE_CLASS(Effect, "objects.Effect", qor::game::Entity)

    // At most one "Blocked!" notice within this many real milliseconds.
    static constexpr int MIN_BLOCKED_MS = 100;
    // Effects of objects farther away than this stand behind the player's plane.
    static constexpr double NEAR_DEPTH = 0.8;

    static std::shared_ptr<Effect> create();

    bool killWhenOffScreen = false;  // removed once wholly outside the visible area

    static void createBlocked(double x, double y);
    static std::shared_ptr<Effect> createMuzzleFlash(double x, double y, double depth = 1.0);
    static std::shared_ptr<Effect> createHitNothing(double x, double y, double depth = 1.0);
    // Sparks that loop until the caller removes them.
    static std::shared_ptr<Effect> createShipDamage(double x, double y, double depth = 1.0);
    static std::shared_ptr<Effect> createSmallExplosion(double x, double y, int speed = 3, double depth = 1.0);
    static std::shared_ptr<Effect> createExplosion(double x, double y, int speed = 3, double depth = 1.0);
    // None when the name has no frames.
    static std::shared_ptr<Effect> createShrapnel(const std::string& imageName, double x, double y,
                                                  double depth = 1.0);
    // A plain entity: it neither drifts nor leaves by itself before its last frame.
    static std::shared_ptr<qor::game::Entity> createFlash(double x, double y, double scale = 1.0, double depth = 1.0);
    static void createBigExplosion(double x, double y, double depth = 1.0);

    static int lastBlocked;  // platform milliseconds of the last notice shown

    void _update() override;

    static void reset();

private:
    using Frames = std::vector<std::shared_ptr<qor::flash::display::Image>>;
    // Starts the frames on the entity, once (removed at the end) or looping, and places it.
    static void start(qor::game::Entity& e, const std::shared_ptr<Frames>& frames, int speed, bool once,
                      const std::string& layer, double x, double y, double depth);
    static std::shared_ptr<Effect> make(const std::string& frames, int speed, bool once, const std::string& layer,
                                        double x, double y, double depth);
};

}  // namespace objects
