/*
 * Lets the pointer pick up an entity, carry it within limits and drop it. update() runs the whole
 * drag: a click on the entity with nothing in front starts it, each later tick places the entity
 * from the pointer, and the release ends it. anyInFront() decides who gets a click where entities
 * overlap.
 */
#include "qor/plugins/Draggable.h"

#include <algorithm>

#include "core/StaticReset.h"
#include "qor/InputManager.h"
#include "qor/flash/display/View.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/tools/Mouse.h"

namespace qor::plugins {

int Draggable::lastDragged = 0;
CORE_RESET(Draggable::reset);

std::shared_ptr<Draggable> Draggable::create(Callback start, Callback finish) {
    auto drag = std::make_shared<Draggable>();
    drag->startFunction = std::move(start);
    drag->finishFunction = std::move(finish);
    return drag;
}

void Draggable::update() {
    Plugin::update();
    // Going dormant or disabled during a drag freezes it: beingDragged stays true, and
    // finishFunction waits until updates run again.
    if (dormant || disabled) return;
    const auto owner = entity();
    if (!owner || !InputManager::mouse) return;
    const tools::Mouse& mouse = *InputManager::mouse;
    double mx = mouse.x, my = mouse.y;
    // The pointer is in screen coordinates, so the camera's position is added for an entity placed
    // in the scene.
    if (!owner->getIsScreenCoordinates()) {
        const auto scene = owner->getScene();
        if (scene && scene->view && scene->view->camera) {
            mx += scene->view->camera->x;
            my += scene->view->camera->y;
        }
    }
    // What is in front is asked before this entity's own hover test: the first entity whose
    // hover test passes in a tick claims the pointer, and every later test of another
    // entity fails, so asking afterwards would always find nothing in front. The cheap
    // click-and-rectangle test keeps the walk over the scene to ticks with a click here.
    if (!beingDragged && mouse.getClick() && owner->getHelper()->mOver() && !anyInFront() &&
        owner->getHelper()->mHit() && owner->getHelper()->mOverPixelCheck()) {
        // Keeps the grab point, so the entity does not jump to the pointer: an entity at 100
        // grabbed at 110 gives -10, and a pointer at 150 then puts it at 140.
        handleX = owner->position->x - mx;
        handleY = owner->position->y - my;
        beingDragged = true;
        if (startFunction) startFunction(owner);
    }
    if (!beingDragged) return;
    double x = mx + handleX, y = my + handleY;
    // Only the position is limited, not the handle, so the entity rejoins the pointer at the same
    // grab point once it comes back in range.
    if (lowX > x) x = lowX;
    else if (highX < x) x = highX;
    if (lowY > y) y = lowY;
    else if (highY < y) y = highY;
    owner->position->x = x;
    owner->position->y = y;
    // Checked after the move, so finishFunction sees the final position.
    if (!mouse.down) {
        beingDragged = false;
        if (finishFunction) finishFunction(owner);
    }
}

bool Draggable::anyInFront() {
    const auto owner = entity();
    const auto scene = owner ? owner->getScene() : nullptr;
    if (!scene || !scene->entities) return false;
    const auto& manager = *scene->entities;
    const auto myLayer = owner->layer.lock();
    const int mine = manager.getLayerIndex(myLayer);
    bool found = false;
    for (const auto& e : *manager.allEntities) {
        if (e == owner) continue;
        // A lower layer index is in front. It is compared first so that entities further back
        // never run the hover test, which could claim the pointer.
        if (manager.getLayerIndex(e->layer.lock()) < mine && e->getHelper()->mOverPixelCheck()) {
            found = true;
            break;
        }
    }
    if (!found && myLayer) {
        for (const auto& e : myLayer->entities) {
            // Earlier entries of the same layer are in front, so the walk stops at the owner. Here
            // only draggable entities block, while in front layers any entity does.
            if (e == owner) break;
            const bool draggable = std::any_of(e->plugins.begin(), e->plugins.end(),
                                               [](const auto& p) { return std::dynamic_pointer_cast<Draggable>(p) != nullptr; });
            if (draggable && e->getHelper()->mOverPixelCheck()) {
                found = true;
                break;
            }
        }
    }
    return found;
}

CORE_REGISTER(Draggable) {
    b.field("beingDragged", &Draggable::beingDragged);
    b.field("handleX", &Draggable::handleX);
    b.field("handleY", &Draggable::handleY);
    b.field("dormant", &Draggable::dormant);
    b.field("lowX", &Draggable::lowX);
    b.field("highX", &Draggable::highX);
    b.field("lowY", &Draggable::lowY);
    b.field("highY", &Draggable::highY);
    b.field("disabled", &Draggable::disabled);
    b.staticField("lastDragged", &Draggable::lastDragged);
}

}  // namespace qor::plugins
