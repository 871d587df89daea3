#include "SheetPacker.h"

#include <algorithm>
#include <sstream>

#include "ToolError.h"

namespace {

// Bin sizes to try, smallest area first; powers of two keep every texture path happy.
std::vector<std::pair<int, int>> candidateSizes(int maxSize) {
    std::vector<std::pair<int, int>> sizes;
    for (int w = 16; w <= maxSize; w *= 2)
        for (int h = 16; h <= maxSize; h *= 2)
            if (w >= h / 2 && h >= w / 2) sizes.emplace_back(w, h);
    std::stable_sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        long areaA = static_cast<long>(a.first) * a.second, areaB = static_cast<long>(b.first) * b.second;
        if (areaA != areaB) return areaA < areaB;
        return a.first > b.first;  // prefer wide sheets
    });
    return sizes;
}

void appendRect(std::ostringstream& out, const char* key, int x, int y, int w, int h) {
    out << "\"" << key << "\": {\"x\": " << x << ", \"y\": " << y << ", \"w\": " << w << ", \"h\": " << h << "}";
}

}  // namespace

SheetPacker::SheetPacker(std::vector<SheetFrame> frames, SheetOptions options)
    : frames_(std::move(frames)), options_(options) {
    if (frames_.empty()) throw ToolError("a sheet needs at least one frame");
    // Big frames first pack best; the name breaks ties so the result never depends on
    // the order in which the folder listed the files.
    std::sort(frames_.begin(), frames_.end(), [](const SheetFrame& a, const SheetFrame& b) {
        int sa = std::max(a.trimmed().width(), a.trimmed().height());
        int sb = std::max(b.trimmed().width(), b.trimmed().height());
        if (sa != sb) return sa > sb;
        long areaA = static_cast<long>(a.trimmed().width()) * a.trimmed().height();
        long areaB = static_cast<long>(b.trimmed().width()) * b.trimmed().height();
        if (areaA != areaB) return areaA > areaB;
        return a.name() < b.name();
    });
}

bool SheetPacker::tryPack(int width, int height, std::vector<Placement>& out) const {
    MaxRectsPacker packer(width, height, options_.allowRotation);
    int margin = 2 * options_.extrude + options_.spacing;
    out.clear();
    for (const SheetFrame& f : frames_) {
        auto placed = packer.insert(f.trimmed().width() + margin, f.trimmed().height() + margin);
        if (!placed) return false;
        out.push_back(*placed);
    }
    return true;
}

void SheetPacker::pack() {
    std::vector<Placement> placements;
    for (auto [w, h] : candidateSizes(options_.maxSize))
        if (tryPack(w, h, placements)) {
            sheet_ = Pixmap(w, h);
            compose(placements);
            return;
        }
    throw ToolError("the frames do not fit into one sheet of " + std::to_string(options_.maxSize) + " pixels");
}

void SheetPacker::compose(const std::vector<Placement>& placements) {
    placements_ = placements;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Placement& p = placements_[i];
        Pixmap picture = p.rotated ? frames_[i].trimmed().rotatedClockwise() : frames_[i].trimmed();
        int x = p.x + options_.extrude, y = p.y + options_.extrude;
        sheet_.blit(picture, 0, 0, picture.width(), picture.height(), x, y);
        extrudeEdges(picture, x, y);
    }
    bleedColour();
}

void SheetPacker::extrudeEdges(const Pixmap& picture, int x, int y) {
    int w = picture.width(), h = picture.height();
    for (int e = 1; e <= options_.extrude; ++e) {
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
                        bool coloured = n[3] != 0 || n[0] != 0 || n[1] != 0 || n[2] != 0;
                        if (!coloured) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += n[c];
                        ++count;
                    }
                if (count == 0) continue;
                std::uint8_t* out = next.pixel(x, y);
                for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sum[c] / count);
            }
        sheet_ = std::move(next);
    }
}

std::string SheetPacker::frameTable(const std::string& imageName) const {
    std::vector<std::size_t> order(frames_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return frames_[a].name() < frames_[b].name(); });

    std::ostringstream out;
    out << "{\n  \"frames\": {\n";
    for (std::size_t k = 0; k < order.size(); ++k) {
        const SheetFrame& f = frames_[order[k]];
        const Placement& p = placements_[order[k]];
        int w = f.trimmed().width(), h = f.trimmed().height();
        out << "    \"" << f.name() << "\": {";
        appendRect(out, "frame", p.x + options_.extrude, p.y + options_.extrude, w, h);
        out << ", \"rotated\": " << (p.rotated ? "true" : "false");
        bool trimmed = w != f.sourceWidth() || h != f.sourceHeight();
        out << ", \"trimmed\": " << (trimmed ? "true" : "false") << ", ";
        appendRect(out, "spriteSourceSize", f.trimX(), f.trimY(), w, h);
        out << ", \"sourceSize\": {\"w\": " << f.sourceWidth() << ", \"h\": " << f.sourceHeight() << "}}";
        out << (k + 1 < order.size() ? ",\n" : "\n");
    }
    out << "  },\n  \"meta\": {\"app\": \"vellumar sheetpack\", \"image\": \"" << imageName
        << "\", \"format\": \"RGBA8888\", \"size\": {\"w\": " << sheet_.width() << ", \"h\": " << sheet_.height()
        << "}, \"scale\": \"1\"}\n}\n";
    return out.str();
}
