#pragma once
// Packs trimmed frames into one sheet picture and writes the frame table the game reads:
// "frames" keyed by frame name, each with "frame" {x,y,w,h} (w and h unrotated),
// "rotated", "sourceSize" {w,h} and "spriteSourceSize" {x,y,w,h}.

#include <string>
#include <utility>
#include <vector>

#include "MaxRectsPacker.h"
#include "Pixmap.h"
#include "SheetFrame.h"

struct SheetOptions {
    bool allowRotation = false;
    int extrude = 1;   // edge pixels repeated around each frame, so filtering never reads a neighbour
    int spacing = 1;   // free pixels between the extruded frames
    int maxSize = 4096;
    bool fullWidth = false;  // try a page maxSize wide too (a page's group, known to fit one)
};

class SheetPacker {
public:
    SheetPacker(std::vector<SheetFrame> frames, SheetOptions options);

    // The order frames are packed in: big frames first pack best; the name breaks ties so
    // the result never depends on the order in which the folder listed the files.
    static bool packsBefore(const SheetFrame& a, const SheetFrame& b);

    // Packs the frames into the smallest page found, of any size up to maxSize x maxSize;
    // throws ToolError when they do not fit.
    void pack();
    const Pixmap& sheet() const { return sheet_; }
    std::string frameTable(const std::string& imageName) const;

    // The table's parts, for a sheet cut into several pages: each frame's entry (without
    // braces) keyed by frame name, with "page" when page is not negative; the meta fields
    // of this page; and a whole table of the entries of every page, in frame-name order.
    std::vector<std::pair<std::string, std::string>> frameEntries(int page) const;
    std::string meta(const std::string& imageName) const;
    static std::string table(std::vector<std::pair<std::string, std::string>> entries, const std::string& meta);

private:
    bool tryPack(int width, int height, std::vector<Placement>& out) const;
    std::pair<int, int> extent(const std::vector<Placement>& placements) const;
    int margin_() const { return 2 * options_.extrude + options_.spacing; }
    void compose(const std::vector<Placement>& placements);
    void extrudeEdges(const Pixmap& picture, int x, int y);
    void bleedColour();

    std::vector<SheetFrame> frames_;
    SheetOptions options_;
    std::vector<Placement> placements_;
    Pixmap sheet_;
};
