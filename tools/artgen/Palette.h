#pragma once
// The one palette of the game's pictures: warm copper (the colour of the default text,
// 0xBF988D) on dark blue-grey space panels, with steel for hulls and a few signal colours.
// Recipes name these colours, or give "#RRGGBB".

#include <string>

#include "Rgba.h"

class Palette {
public:
    static Rgba named(const std::string& name);  // throws ToolError for an unknown name

    static Rgba hex(unsigned rgb) {
        return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, 1};
    }

    static Rgba copper() { return hex(0xBF988D); }        // the default text colour
    static Rgba copperLight() { return hex(0xE8C3A6); }
    static Rgba copperDark() { return hex(0x7A5546); }
    static Rgba panelLight() { return hex(0x334055); }
    static Rgba panel() { return hex(0x232C3A); }
    static Rgba panelDark() { return hex(0x141A23); }
    static Rgba steel() { return hex(0x8C98A8); }
    static Rgba steelDark() { return hex(0x4A5566); }
    static Rgba glass() { return hex(0x4FB7C9); }
    static Rgba ok() { return hex(0x62D08A); }
    static Rgba fail() { return hex(0xE0533F); }
    static Rgba flame() { return hex(0xFFB45E); }
    static Rgba space() { return hex(0x0B0F16); }
    static Rgba disabled() { return hex(0x6E6663); }
};
