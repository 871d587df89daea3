/*
 * Lays children out in a row, using _width as the running left edge.
 */
#include "qor/layout/LayoutHoriz.h"

namespace qor::layout {

void LayoutHoriz::compute() {
    _height = greatestHeight(childList());
    _width = 0;
    for (const auto& c : childList()) {
        c->x = c->getWidth() / 2 + _width;
        c->y = _height / 2;
        _width += c->getWidth() + padding;
    }
    // Widths 10 and 20 with padding 5 give centres 5 and 25, and width 35.
    _width -= padding;
}

CORE_FIELDS(LayoutHoriz, padding)

}  // namespace qor::layout
