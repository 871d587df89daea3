#include "Recipe.h"

#include <fstream>
#include <sstream>

#include "ToolError.h"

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
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream tokens(raw);
        std::string name, kind, token;
        if (!(tokens >> name)) continue;
        if (!(tokens >> kind))
            throw ToolError(file + ":" + std::to_string(number) + ": '" + name + "' has no kind");
        RecipeLine line(file, number, name, kind);
        while (tokens >> token) {
            auto eq = token.find('=');
            if (eq == std::string::npos || eq == 0) line.fail("'" + token + "' is not key=value");
            line.set(token.substr(0, eq), token.substr(eq + 1));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
