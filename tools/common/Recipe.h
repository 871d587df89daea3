#pragma once
// A recipe file: one RecipeLine per non-empty line; a token that starts with "#" starts a
// comment (so "colour=#A0B0C0" is a value). Tokens are
// separated by spaces or tabs; the first is the output name, the second the kind, every
// further token a key=value pair.

#include <string>
#include <vector>

#include "RecipeLine.h"

class Recipe {
public:
    static std::vector<RecipeLine> load(const std::string& path);  // throws ToolError
    static std::vector<RecipeLine> parse(const std::string& text, const std::string& file);
};
