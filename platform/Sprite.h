#pragma once
// A container that can be drawn on. The root display object is one.

#include <memory>

#include "platform/DisplayObjectContainer.h"
#include "platform/Graphics.h"

namespace platform {

class Sprite : public DisplayObjectContainer {
public:
    CORE_CLASS(Sprite, "platform.Sprite", DisplayObjectContainer)

    static std::shared_ptr<Sprite> create() { return std::make_shared<Sprite>(); }

    Graphics& graphics() { return graphics_; }

private:
    Graphics graphics_;
};

}  // namespace platform
