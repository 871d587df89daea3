#pragma once
// A drifting asteroid of a battle or docked backdrop. Its creator gives it its picture,
// layer, place, leftward drift and depth; once it has drifted more than three quarters of
// its width beyond the left edge of the view it comes back just beyond the right edge at a
// new height. Those on the layer "Middle" stand between the player's ships and the enemy
// and block the player's shots.

#include <memory>

#include "objects/Actor.h"

namespace objects {

class Asteroid : public Actor {
public:
    CORE_CLASS(Asteroid, "objects.Asteroid", Actor)

    static std::shared_ptr<Asteroid> create();

    void _update() override;
};

}  // namespace objects
