/*
 * Places the first child in a box whose size must be set before compute runs.
 */
#include "qor/layout/LayoutPad.h"

namespace qor::layout {

namespace {

// With box 100 and size 20, codes -1, 0 and 1 give centres 10, 50 and 90.
double place(int code, double box, double size) {
    if (code == -1) return size / 2;
    if (code == 0) return box / 2;
    return box - size / 2;
}

}  // namespace

void LayoutPad::compute() {
    if (childList().empty()) return;
    const auto& c = childList().front();
    c->x = place(alignX, _width, c->getWidth());
    c->y = place(alignY, _height, c->getHeight());
}

CORE_FIELDS(LayoutPad, alignX, alignY)

}  // namespace qor::layout
