/*
 * Turns a recipe's colour word into an Rgba, trying the #RRGGBB form first and the table of names
 * second.
 */
#include "Palette.h"

#include <cstdlib>
#include <map>

#include "ToolError.h"

Rgba Palette::named(const std::string& name) {
    if (name.size() == 7 && name[0] == '#') {
        char* end = nullptr;
        unsigned long v = std::strtoul(name.c_str() + 1, &end, 16);
        // Digits must run to the end of the string; "#12345G" stops at the G, falls through to the
        // table and ends in the ToolError.
        if (*end == '\0') return hex(static_cast<unsigned>(v));
    }
    static const std::map<std::string, Rgba> colours = {
        {"copper", copper()}, {"copper-light", copperLight()}, {"copper-dark", copperDark()},
        {"panel-light", panelLight()}, {"panel", panel()}, {"panel-dark", panelDark()},
        {"steel", steel()}, {"steel-dark", steelDark()}, {"glass", glass()}, {"ok", ok()},
        {"fail", fail()}, {"flame", flame()}, {"space", space()}, {"disabled", disabled()},
    };
    auto it = colours.find(name);
    if (it == colours.end()) throw ToolError("unknown colour '" + name + "' (a palette name or #RRGGBB)");
    return it->second;
}
