#pragma once
// Flips an entity's image through a list of frames, one step every few ticks: looping,
// backwards, bouncing back and forth, or once and then resting or removing the entity.
// Advanced by the entity's own update.

#include <memory>
#include <vector>

#include "core/Object.h"
#include "qor/flash/display/Image.h"

namespace qor::game {

class Entity;

class EntityAnimator : public core::Object {
public:
    CORE_CLASS(EntityAnimator, "qor.game.EntityAnimator", core::Object)

    using Frames = std::vector<std::shared_ptr<flash::display::Image>>;

    static std::shared_ptr<EntityAnimator> create();
    // Starts at a random frame count, so animations of many entities run out of step.
    void construct();

    std::weak_ptr<Entity> entity;
    std::shared_ptr<Frames> frames;
    int frameDelay = 0;
    int curFrame = 0;
    int frameProgress = 0;
    bool killWhenDone = false;
    bool pingPong = false;
    bool pauseWhenDone = false;
    bool done = false;
    int direction = 1;

    // One tick. With one frame in ping-pong mode that frame is shown; with no frames
    // nothing is.
    virtual void update();
};

}  // namespace qor::game
