/*
 * Searches for a small page, places the frames on it, draws them with repeated edges and describes
 * the result as JSON text. The constructor fixes the frame order, and from then on frames_ and the
 * placements are matched by index, so neither may be reordered alone. Calling pack() fills both
 * the sheet and the placements, and has to come before the sheet, the entries or the meta fields
 * are read. Each frame claims a slot larger than its picture, and the drawing and the table both
 * step inward by the extruded edge to find the picture itself.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <sstream>

#include "ToolError.h"

namespace {

// Page widths to try: the widest frame and widths around the square that would hold every
// frame's area, none above the largest page. Pages are cut to what their frames use, so
// nothing pads a page to a power of two.
std::vector<int> candidateWidths(int widest, long area, int maxSize, bool fullWidth) {
    std::vector<int> widths = {widest};
    // A group of frames cut out for one page is known to fit its full width.
    if (fullWidth) widths.push_back(maxSize);
    // An area of 10000 gives a side of 100 and tries the widths 90, 100 and so on up to 200.
    const double side = std::sqrt(static_cast<double>(area));
    for (int percent = 90; percent <= 200; percent += 10)
        widths.push_back(static_cast<int>(std::ceil(side * percent / 100.0)));
    // If even the widest frame is above maxSize nothing is left, and pack() then throws because no
    // width gave a page.
    std::erase_if(widths, [&](int w) { return w < widest || w > maxSize; });
    std::sort(widths.begin(), widths.end());
    widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
    return widths;
}

void appendRect(std::ostringstream& out, const char* key, int x, int y, int w, int h) {
    out << "\"" << key << "\": {\"x\": " << x << ", \"y\": " << y << ", \"w\": " << w << ", \"h\": " << h << "}";
}

}  // namespace

SheetPacker::SheetPacker(std::vector<SheetFrame> frames, SheetOptions options)
    : frames_(std::move(frames)), options_(options) {
    if (frames_.empty()) throw ToolError("a sheet needs at least one frame");
    std::sort(frames_.begin(), frames_.end(), packsBefore);
}

bool SheetPacker::packsBefore(const SheetFrame& a, const SheetFrame& b) {
    int sa = std::max(a.trimmed().width(), a.trimmed().height());
    int sb = std::max(b.trimmed().width(), b.trimmed().height());
    // The longer side decides before the area: a 40x10 frame goes before a 30x30 one.
    if (sa != sb) return sa > sb;
    long areaA = static_cast<long>(a.trimmed().width()) * a.trimmed().height();
    long areaB = static_cast<long>(b.trimmed().width()) * b.trimmed().height();
    if (areaA != areaB) return areaA > areaB;
    return a.name() < b.name();
}

bool SheetPacker::tryPack(int width, int height, std::vector<Placement>& out) const {
    MaxRectsPacker packer(width, height, options_.allowRotation);
    int margin = margin_();
    out.clear();
    for (const SheetFrame& f : frames_) {
        // The slot holds the extruded edge on both sides and the spacing once: with extrude 1 and
        // spacing 1, a 10x20 picture claims 13x23.
        auto placed = packer.insert(f.trimmed().width() + margin, f.trimmed().height() + margin);
        // A failed try leaves only part of the placements in out, so pack() keeps a copy of the
        // last one that succeeded.
        if (!placed) return false;
        out.push_back(*placed);
    }
    return true;
}

// The page's size: what the placed frames reach, their extruded edges included (the
// spacing after the last ones is not needed).
std::pair<int, int> SheetPacker::extent(const std::vector<Placement>& placements) const {
    int right = 1, bottom = 1;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Placement& p = placements[i];
        int w = frames_[i].trimmed().width(), h = frames_[i].trimmed().height();
        // The sheet holds a rotated picture with its sides exchanged, while the frame still gives
        // the unrotated size.
        if (p.rotated) std::swap(w, h);
        right = std::max(right, p.x + w + 2 * options_.extrude);
        bottom = std::max(bottom, p.y + h + 2 * options_.extrude);
    }
    return {right, bottom};
}

// For each page width, the lowest page height that holds every frame (found by halving);
// the page of least area wins, the narrower of equal ones.
void SheetPacker::pack() {
    const int margin = margin_();
    int widest = 0, tallest = 0;
    long area = 0;
    for (const SheetFrame& f : frames_) {
        int w = f.trimmed().width() + margin, h = f.trimmed().height() + margin;
        // A frame that may be turned is only sure to need its shorter side in either direction, so
        // a 100x20 slot counts as 20 both ways here. Using the longer side would rule out pages
        // that hold it turned.
        if (options_.allowRotation) w = h = std::min(w, h);
        widest = std::max(widest, w);
        tallest = std::max(tallest, h);
        area += static_cast<long>(f.trimmed().width() + margin) * (f.trimmed().height() + margin);
    }
    std::vector<Placement> best, placements;
    long bestArea = 0;
    for (int width : candidateWidths(widest, area, options_.maxSize, options_.fullWidth)) {
        // The full height is tried first: a width that fails even there is skipped, and a success
        // gives the search a valid placement to fall back on.
        if (!tryPack(width, options_.maxSize, placements)) continue;
        // No page can be lower than its tallest slot or than the total area spread over its width:
        // an area of 10000 at width 120 starts the search at 83. Cutting off the fraction only
        // lowers the start, so no height is missed.
        int low = static_cast<int>(std::max<long>(tallest, area / width)), high = options_.maxSize;
        std::vector<Placement> fitting = placements;
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (tryPack(width, mid, placements)) {
                high = mid;
                // Only successful tries are kept, so fitting matches the height in high when the
                // loop ends, whatever the last try did.
                fitting = placements;
            } else {
                low = mid + 1;
            }
        }
        const auto [w, h] = extent(fitting);
        const long pageArea = static_cast<long>(w) * h;
        // Widths come in rising order, so the strict comparison is what keeps the narrower of two
        // equal pages.
        if (best.empty() || pageArea < bestArea) {
            best = fitting;
            bestArea = pageArea;
        }
    }
    if (best.empty())
        throw ToolError("the frames do not fit into one sheet of " + std::to_string(options_.maxSize) + " pixels");
    const auto [w, h] = extent(best);
    sheet_ = Pixmap(w, h);
    compose(best);
}

void SheetPacker::compose(const std::vector<Placement>& placements) {
    placements_ = placements;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Placement& p = placements_[i];
        Pixmap picture = p.rotated ? frames_[i].trimmed().rotatedClockwise() : frames_[i].trimmed();
        // A placement is the corner of the slot; the picture starts one extruded edge further in,
        // and the table adds the same amount.
        int x = p.x + options_.extrude, y = p.y + options_.extrude;
        sheet_.blit(picture, 0, 0, picture.width(), picture.height(), x, y);
        extrudeEdges(picture, x, y);
    }
    // Runs after all frames are drawn, since it replaces the colour of transparent pixels all over
    // the sheet.
    bleedColour();
}

void SheetPacker::extrudeEdges(const Pixmap& picture, int x, int y) {
    int w = picture.width(), h = picture.height();
    for (int e = 1; e <= options_.extrude; ++e) {
        // Each ring is one pixel further out. The rows above and below run past the picture by e
        // on both sides, and clamping fills those corners with the corner pixel; the side columns
        // then need only the picture's own height.
        for (int i = -e; i < w + e; ++i) {
            int sx = std::clamp(i, 0, w - 1);
            sheet_.blit(picture, sx, 0, 1, 1, x + i, y - e);
            sheet_.blit(picture, sx, h - 1, 1, 1, x + i, y + h - 1 + e);
        }
        for (int j = 0; j < h; ++j) {
            sheet_.blit(picture, 0, j, 1, 1, x - e, y + j);
            sheet_.blit(picture, w - 1, j, 1, 1, x + w - 1 + e, y + j);
        }
    }
}

// Fully transparent pixels take the colour of their visible neighbours (alpha stays 0),
// so a filtered edge fades into the frame's own colour instead of into black.
void SheetPacker::bleedColour() {
    for (int pass = 0; pass < 2; ++pass) {
        // Results go into a copy while the neighbours are read from the unchanged sheet, so a pass
        // spreads colour by exactly one pixel whatever the scan order. The second pass carries it
        // one pixel further.
        Pixmap next = sheet_;
        for (int y = 0; y < sheet_.height(); ++y)
            for (int x = 0; x < sheet_.width(); ++x) {
                if (sheet_.alpha(x, y) != 0) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= sheet_.width() || ny >= sheet_.height()) continue;
                        const std::uint8_t* n = sheet_.pixel(nx, ny);
                        // A pixel coloured by the first pass still has alpha 0, so its colour
                        // marks it as a source for the second. Opaque black counts through its
                        // alpha.
                        bool coloured = n[3] != 0 || n[0] != 0 || n[1] != 0 || n[2] != 0;
                        if (!coloured) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += n[c];
                        ++count;
                    }
                if (count == 0) continue;
                std::uint8_t* out = next.pixel(x, y);
                // The plain average of the coloured pixels found: two reds of 200 and 100 give
                // 150. Alpha is not written, so the pixel stays invisible.
                for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sum[c] / count);
            }
        sheet_ = std::move(next);
    }
}

std::vector<std::pair<std::string, std::string>> SheetPacker::frameEntries(int page) const {
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const SheetFrame& f = frames_[i];
        const Placement& p = placements_[i];
        int w = f.trimmed().width(), h = f.trimmed().height();
        std::ostringstream out;
        // Width and height are those of the unrotated picture even when it lies turned on the
        // sheet, so a reader has to exchange them when "rotated" is true.
        appendRect(out, "frame", p.x + options_.extrude, p.y + options_.extrude, w, h);
        out << ", \"rotated\": " << (p.rotated ? "true" : "false");
        bool trimmed = w != f.sourceWidth() || h != f.sourceHeight();
        out << ", \"trimmed\": " << (trimmed ? "true" : "false") << ", ";
        appendRect(out, "spriteSourceSize", f.trimX(), f.trimY(), w, h);
        out << ", \"sourceSize\": {\"w\": " << f.sourceWidth() << ", \"h\": " << f.sourceHeight() << "}";
        // A negative page leaves the field out, which is how frameTable() writes a sheet of one
        // page.
        if (page >= 0) out << ", \"page\": " << page;
        entries.emplace_back(f.name(), out.str());
    }
    return entries;
}

std::string SheetPacker::table(std::vector<std::pair<std::string, std::string>> entries, const std::string& meta) {
    // Entries gathered from several pages arrive page by page; sorting them here makes the order
    // depend on the frame names instead.
    std::sort(entries.begin(), entries.end());
    std::ostringstream out;
    out << "{\n  \"frames\": {\n";
    for (std::size_t k = 0; k < entries.size(); ++k) {
        out << "    \"" << entries[k].first << "\": {" << entries[k].second << "}";
        out << (k + 1 < entries.size() ? ",\n" : "\n");
    }
    out << "  },\n  \"meta\": {\"app\": \"vellumar sheetpack\", " << meta << "}\n}\n";
    return out.str();
}

std::string SheetPacker::meta(const std::string& imageName) const {
    std::ostringstream out;
    out << "\"image\": \"" << imageName << "\", \"format\": \"RGBA8888\", \"size\": {\"w\": " << sheet_.width()
        << ", \"h\": " << sheet_.height() << "}, \"scale\": \"1\"";
    return out.str();
}

std::string SheetPacker::frameTable(const std::string& imageName) const {
    return table(frameEntries(-1), meta(imageName));
}
