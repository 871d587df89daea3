#pragma once
// Where the window's input arrives: "keyDown", "keyUp", "mouseDown", "mouseUp",
// "mouseMove" and "mouseWheel" events, in the order they happened, positions in window
// pixels.

#include "platform/EventDispatcher.h"

namespace platform {

class Stage : public EventDispatcher {
public:
    CORE_CLASS(Stage, "platform.Stage", EventDispatcher)

    int stageWidth = 0;
    int stageHeight = 0;
};

}  // namespace platform
