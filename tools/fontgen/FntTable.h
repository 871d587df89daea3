#pragma once
// A glyph table read back from a ".fnt" file, for the preview: the same records the game
// reads ("char" and "kerning") with the page named by the "page" line.

#include <map>
#include <string>

struct FntChar {
    double x = 0, y = 0, width = 0, height = 0, xOffset = 0, yOffset = 0, xAdvance = 0;
    std::map<int, int> kerning;  // next code -> extra advance
};

class FntTable {
public:
    static FntTable load(const std::string& path);  // throws ToolError

    std::map<int, FntChar> chars;
    std::string pageFile;
    double maxHeight = 0;
};
