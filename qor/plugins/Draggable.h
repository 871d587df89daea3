#pragma once
// Lets the player drag the entity with the mouse. A drag starts on a click over the entity
// (pixel-tested) when nothing in front of it is under the pointer; while the button stays
// down the entity follows the pointer, keeping the grab offset, inside the allowed
// rectangle; releasing ends it. The callbacks get the entity.

#include <functional>
#include <memory>

#include "qor/plugins/Plugin.h"

namespace qor::plugins {

class Draggable : public Plugin {
public:
    CORE_CLASS(Draggable, "qor.plugins.Draggable", Plugin)

    using Callback = std::function<void(const std::shared_ptr<game::Entity>&)>;
    static constexpr double NO_BOUND = 99999999;

    static std::shared_ptr<Draggable> create(Callback startFunction = {}, Callback finishFunction = {});

    bool beingDragged = false;
    double handleX = 0;
    double handleY = 0;
    Callback finishFunction;
    Callback startFunction;
    bool dormant = false;
    double lowX = -NO_BOUND;
    double highX = NO_BOUND;
    double lowY = -NO_BOUND;
    double highY = NO_BOUND;
    bool disabled = false;

    static int lastDragged;
    static void reset() { lastDragged = 0; }  // for tests

    void update() override;
    // Another entity in front of this one is under the pointer: one on a layer in front,
    // or a draggable one ahead of it in its own layer.
    virtual bool anyInFront();
};

}  // namespace qor::plugins
