/*
 * Stacks children in a column, using _height as the running top edge.
 */
#include "qor/layout/LayoutVert.h"

namespace qor::layout {

void LayoutVert::compute() {
    // The widest child sets the column's width, which must be known before centre and right
    // alignment can use it.
    _width = greatestWidth(childList());
    _height = 0;
    for (const auto& c : childList()) {
        if (align == -1) c->x = c->getWidth() / 2;
        else if (align == 0) c->x = _width / 2;
        else if (align == 1) c->x = _width - c->getWidth() / 2;
        c->y = c->getHeight() / 2 + _height;
        _height += c->getHeight() + padding;
    }
    _height -= padding;  // no gap after the last child
}

CORE_FIELDS(LayoutVert, padding, align)

}  // namespace qor::layout
