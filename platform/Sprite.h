#pragma once
// A container that can be drawn on. The root display object is one.

#include "platform/DisplayObjectContainer.h"
#include "platform/Graphics.h"

namespace platform {

class Sprite : public DisplayObjectContainer {
public:
    CORE_CLASS(Sprite, "platform.Sprite", DisplayObjectContainer)

    Graphics& graphics() { return graphics_; }

private:
    Graphics graphics_;
};

}  // namespace platform
