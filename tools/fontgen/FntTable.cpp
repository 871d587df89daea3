/*
 * Reads a ".fnt" text table into glyph records keyed by character code. The first word of each
 * line decides how its key=value pairs are used; kinds other than page, char and kerning are
 * ignored.
 */
#include "FntTable.h"

#include <fstream>
#include <sstream>

#include "ToolError.h"

namespace {

std::map<std::string, std::string> pairsOf(std::istringstream& tokens) {
    std::map<std::string, std::string> values;
    std::string token;
    while (tokens >> token) {
        auto eq = token.find('=');
        // Tokens without "=" are dropped, so a quoted value holding a space is cut at that space.
        if (eq != std::string::npos) values[token.substr(0, eq)] = token.substr(eq + 1);
    }
    return values;
}

double numberOf(const std::map<std::string, std::string>& values, const std::string& key) {
    auto it = values.find(key);
    // A missing key and text that is no number both give 0.
    return it == values.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
}

}  // namespace

FntTable FntTable::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ToolError("cannot read " + path);
    FntTable table;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream tokens(line);
        std::string kind;
        tokens >> kind;
        auto v = pairsOf(tokens);
        if (kind == "page") {
            std::string file = v["file"];
            // For "a.png" in quotes, 7 characters long, this keeps the 5 from index 1.
            if (file.size() >= 2 && file.front() == '"') file = file.substr(1, file.size() - 2);
            table.pageFile = file;
        } else if (kind == "char") {
            // Indexing creates the record if needed, so a kerning line may come before its char
            // line: the fields are filled in here and the kerning already stored stays.
            FntChar& c = table.chars[static_cast<int>(numberOf(v, "id"))];
            c.x = numberOf(v, "x"); c.y = numberOf(v, "y");
            c.width = numberOf(v, "width"); c.height = numberOf(v, "height");
            c.xOffset = numberOf(v, "xoffset"); c.yOffset = numberOf(v, "yoffset");
            c.xAdvance = numberOf(v, "xadvance");
            if (c.height > table.maxHeight) table.maxHeight = c.height;
        } else if (kind == "kerning") {
            int first = static_cast<int>(numberOf(v, "first"));
            table.chars[first].kerning[static_cast<int>(numberOf(v, "second"))] = static_cast<int>(numberOf(v, "amount"));
        }
    }
    return table;
}
