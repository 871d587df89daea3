#pragma once
// A row: children side by side, left to right, with `padding` between them, each centred
// vertically.

#include "qor/layout/Layout.h"

namespace qor::layout {

class LayoutHoriz : public Layout {
public:
    CORE_CLASS(LayoutHoriz, "qor.layout.LayoutHoriz", Layout)

    double padding = 0;

    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }
    void compute() override;
};

}  // namespace qor::layout
