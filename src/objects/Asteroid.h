#pragma once
// A drifting asteroid of a battle or docked backdrop. Those on the layer "Middle" stand
// between the player's ships and the enemy and block the player's shots. Their drift and
// looks arrive with the heads-up display's scene objects.

#include <memory>

#include "battle/Actor.h"

namespace objects {

class Asteroid : public battle::Actor {
public:
    CORE_CLASS(Asteroid, "objects.Asteroid", battle::Actor)

    static std::shared_ptr<Asteroid> create();
};

}  // namespace objects
