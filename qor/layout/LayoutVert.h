#pragma once
// A column: children stacked top to bottom with `padding` between them, each placed
// across by `align` (-1 left, 0 centre, 1 right; other codes leave its x alone).

#include "qor/layout/Layout.h"

namespace qor::layout {

class LayoutVert : public Layout {
public:
    CORE_CLASS(LayoutVert, "qor.layout.LayoutVert", Layout)

    double padding = 0;
    int align = 0;

    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }
    void compute() override;
};

}  // namespace qor::layout
