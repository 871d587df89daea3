/*
 * Turns recipe text into RecipeLine objects in file order, stopping with a ToolError at the first
 * malformed line. Load reads the whole file and passes it to parse; whether a key is known is left
 * to the RecipeLine's later reader.
 */
#include "Recipe.h"

#include <fstream>
#include <sstream>

#include "ToolError.h"

namespace {

// A comment starts with "#" at the start of a token, so colours like "colour=#A0B0C0" stay.
std::size_t commentStart(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
    return line.size();
}

}  // namespace

std::vector<RecipeLine> Recipe::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ToolError("cannot read recipe " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

std::vector<RecipeLine> Recipe::parse(const std::string& text, const std::string& file) {
    std::vector<RecipeLine> lines;
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        // Without a comment the start equals the line's length, and the erase removes nothing.
        raw.erase(commentStart(raw));
        std::istringstream tokens(raw);
        std::string name, kind, token;
        // Blank lines are skipped but still counted, so error messages keep the file's own
        // numbering.
        if (!(tokens >> name)) continue;
        if (!(tokens >> kind))
            throw ToolError(file + ":" + std::to_string(number) + ": '" + name + "' has no kind");
        RecipeLine line(file, number, name, kind);
        while (tokens >> token) {
            // Only the first "=" splits: "a=b=c" gives key "a" and value "b=c".
            auto eq = token.find('=');
            if (eq == std::string::npos || eq == 0) line.fail("'" + token + "' is not key=value");
            line.set(token.substr(0, eq), token.substr(eq + 1));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
