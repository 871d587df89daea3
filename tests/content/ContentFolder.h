#pragma once
// Reads the generated content of a data folder for the content tests: sheet tables, glyph
// tables and the sizes of PNG pictures, with nothing of the engine.

#include <map>
#include <optional>
#include <string>
#include <vector>

struct SheetEntry {
    double x = 0, y = 0, w = 0, h = 0;
    bool rotated = false;
    double sourceW = 0, sourceH = 0;
    double trimX = 0, trimY = 0, trimW = 0, trimH = 0;
};

struct SheetTable {
    std::string name;  // N of N.json
    std::map<std::string, SheetEntry> frames;
};

struct GlyphEntry {
    int x = 0, y = 0, width = 0, height = 0, xOffset = 0, yOffset = 0, xAdvance = 0;
};

struct GlyphTable {
    std::map<int, GlyphEntry> glyphs;
    std::vector<std::pair<int, int>> kerningPairs;
    std::string pageFile;  // the "file" of the "page" line, quotes removed
};

class ContentFolder {
public:
    explicit ContentFolder(std::string folder) : folder_(std::move(folder)) {}

    static ContentFolder data();  // the repository's data/

    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    std::optional<std::string> read(const std::string& name) const;
    std::optional<std::pair<int, int>> pngSize(const std::string& name) const;  // none unless a PNG

    // Every N.json of the folder, parsed (throws std::runtime_error on a malformed table).
    std::vector<SheetTable> sheets() const;
    std::optional<GlyphTable> glyphTable(const std::string& font) const;  // NAME.fnt

private:
    std::string folder_;
};
