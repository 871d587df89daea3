#include "qor/game/EntityPixelTest.h"

#include <array>

#include "core/Number.h"
#include "qor/flash/display/MaskCoordinate.h"
#include "qor/game/Entity.h"

namespace qor::game {

namespace {
const tools::Point& noCamera() {
    static const tools::Point zero;
    return zero;
}
}  // namespace

EntityPixelTest::EntityPixelTest(const Entity& e) : EntityPixelTest(e, noCamera()) {}

EntityPixelTest::EntityPixelTest(const Entity& e, const tools::Point& camera) : image_(e.getImage()) {
    left_ = e.getGlobalX() - camera.x - e.getWidth() * e.scaleX * (e.handleX + 1) / 2;
    top_ = e.getGlobalY() - camera.y - e.getHeight() * e.scaleY * (e.handleY + 1) / 2;
    // A picture drawn smaller or larger is tested at the pixel drawn there: an enemy hull set
    // back and drawn at half its size was otherwise hit where its full-size picture would
    // stand, beside what the player sees and aims at. A mirrored picture keeps its old test.
    if (e.scaleX > 0) perX_ = 1 / e.scaleX;
    if (e.scaleY > 0) perY_ = 1 / e.scaleY;
}

bool EntityPixelTest::at(double x, double y) const {
    return image_ && image_->pixelCheck(core::toInt32((x - left_) * perX_), core::toInt32((y - top_) * perY_));
}

using flash::display::MaskCoordinate;

bool EntityPixelTest::anyAt(double x, double y, int first, int last, int step) const {
    if (!image_) return false;
    const int n = last - first + 1;
    // A picture without its mask may still have to read (or decode) its page: point by point.
    if (!image_->alphaMask || n > MOST_LINES) {
        for (int i = first; i <= last; ++i)
            for (int j = first; j <= last; ++j)
                if (at(x + step * i, y + step * j)) return true;
        return false;
    }
    std::array<Line, MOST_LINES> columns{}, rows{};
    const MaskCoordinate across(*image_, true), down(*image_, false);
    bool anyColumn = false;
    for (int k = 0; k < n; ++k) {
        columns[k].inside = across.at(core::toInt32((x + step * (first + k) - left_) * perX_), columns[k].at);
        anyColumn = anyColumn || columns[k].inside;
    }
    if (!anyColumn) return false;  // the point is beside the picture
    for (int k = 0; k < n; ++k) rows[k].inside = down.at(core::toInt32((y + step * (first + k) - top_) * perY_), rows[k].at);
    const flash::display::AlphaMask& mask = *image_->alphaMask;
    const bool turned = image_->rotated;
    for (int i = 0; i < n; ++i) {
        if (!columns[i].inside) continue;
        for (int j = 0; j < n; ++j) {
            if (!rows[j].inside) continue;
            if (turned ? mask.opaque(rows[j].at, columns[i].at) : mask.opaque(columns[i].at, rows[j].at)) return true;
        }
    }
    return false;
}

}  // namespace qor::game
