#pragma once
// A name in the class registry only: the renderer batches in Sprite's class-wide state.

#include "core/Object.h"

namespace qor::flash::display {

class FrameBatch : public core::Object {
public:
    CORE_CLASS(FrameBatch, "qor.flash.display.FrameBatch", core::Object)
};

}  // namespace qor::flash::display
