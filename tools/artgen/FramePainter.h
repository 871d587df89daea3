#pragma once
// Draws a FrameStyle onto a canvas.

#include "Canvas.h"
#include "FrameStyle.h"

class FramePainter {
public:
    static void draw(Canvas& canvas, const FrameStyle& style);

private:
    static double lightAt(const FrameStyle& style, double x, double y);
};
