/*
 * Registers an object's plain fields by name, and finds its stage by walking up the parents until
 * the current root is met.
 */
#include "platform/DisplayObject.h"

#include "platform/DisplayObjectContainer.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

namespace platform {

CORE_REGISTER(DisplayObject) {
    b.field("x", &DisplayObject::x);
    b.field("y", &DisplayObject::y);
    b.field("visible", &DisplayObject::visible);
    b.field("name", &DisplayObject::name);
}

std::shared_ptr<Stage> DisplayObject::stage() const {
    auto root = Lib::current();
    const DisplayObject* at = this;
    std::shared_ptr<DisplayObjectContainer> up;
    while (at && at != root.get()) {
        up = at->parent();
        at = up.get();
    }
    // `at` is null when the walk ran out of parents, as it also does without a root.
    return at ? Lib::stage() : nullptr;
}

}  // namespace platform
