#pragma once
// A mine, or a bomb when it is made to act like one: it flies from its start to its end
// point and goes off near an enemy. What stands here is what a bomb device sets on it; its
// flight and blast arrive with the munitions.

#include <memory>
#include <vector>

#include "battle/Actor.h"

namespace qor::flash::display {
class Image;
}

namespace battle {

class Mine : public Actor {
public:
    CORE_CLASS(Mine, "battle.Mine", Actor)

    using ImagePtr = std::shared_ptr<qor::flash::display::Image>;

    static std::shared_ptr<Mine> create();

    double endX = 0;
    double endY = 0;
    std::vector<ImagePtr> anim;  // the frames of its flight
    ImagePtr litFrame;           // the frame shown when it is about to go off
    double damage = 0;
    bool actLikeBomb = false;
    double nearbyDistance = 0;   // how close an enemy must come for it to go off
};

}  // namespace battle
