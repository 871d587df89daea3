#pragma once
// A box of a given size (set by its maker) holding its first child, placed by the align
// codes: -1 against the left (top) edge, 0 centred, anything else against the right
// (bottom) edge. A child larger than the box sticks out of it.

#include "qor/layout/Layout.h"

namespace qor::layout {

class LayoutPad : public Layout {
public:
    CORE_CLASS(LayoutPad, "qor.layout.LayoutPad", Layout)

    int alignX = 0;
    int alignY = 0;

    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }
    void compute() override;
};

}  // namespace qor::layout
