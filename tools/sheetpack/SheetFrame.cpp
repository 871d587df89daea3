#include "SheetFrame.h"

#include <algorithm>

#include "ToolError.h"

namespace {

int evenDown(int v) { return v - (v % 2); }
int evenUp(int v) { return v + (v % 2); }

// Frame names are the names the game asks for: a backslash would be cut as a folder
// separator by the lookup, and quotes or control characters have no place in them.
void checkName(const std::string& name) {
    if (name.empty()) throw ToolError("a frame has an empty name");
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) throw ToolError("frame name '" + name + "' may only hold letters, digits, '_', '-' and '.'");
    }
}

}  // namespace

SheetFrame SheetFrame::fromFile(const std::string& path, const std::string& name) {
    return fromPixmap(name, Pixmap::loadPng(path));
}

SheetFrame SheetFrame::fromPixmap(const std::string& name, const Pixmap& picture) {
    checkName(name);
    if (picture.empty()) throw ToolError("frame '" + name + "' has no pixels");
    int x0 = picture.width(), y0 = picture.height(), x1 = 0, y1 = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.alpha(x, y) != 0) {
                x0 = std::min(x0, x); y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1); y1 = std::max(y1, y + 1);
            }
    if (x1 == 0) {  // fully transparent: keep a tiny blank so the frame still exists
        x0 = y0 = 0;
        x1 = std::min(2, picture.width());
        y1 = std::min(2, picture.height());
    }
    x0 = evenDown(x0); y0 = evenDown(y0);
    x1 = std::min(evenUp(x1), picture.width());
    y1 = std::min(evenUp(y1), picture.height());

    SheetFrame frame;
    frame.name_ = name;
    frame.sourceWidth_ = picture.width();
    frame.sourceHeight_ = picture.height();
    frame.trimX_ = x0;
    frame.trimY_ = y0;
    frame.trimmed_ = picture.crop(x0, y0, x1 - x0, y1 - y0);
    return frame;
}
