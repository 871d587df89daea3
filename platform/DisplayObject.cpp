#include "platform/DisplayObject.h"

namespace platform {

CORE_REGISTER(DisplayObject) {
    b.field("x", &DisplayObject::x);
    b.field("y", &DisplayObject::y);
    b.field("visible", &DisplayObject::visible);
    b.field("name", &DisplayObject::name);
}

}  // namespace platform
