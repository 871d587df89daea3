#pragma once
// The key codes the game's keyboard state is indexed by: A..Z 65..90, 0..9 48..57, the
// numeric keypad 96..111, F1..F15 112..126 and the usual codes of the named keys.

#include <string>

namespace platform {

class KeyCodes {
public:
    static constexpr int BACKSPACE = 8;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int SHIFT = 16;
    static constexpr int CONTROL = 17;
    static constexpr int ALT = 18;
    static constexpr int CAPS_LOCK = 20;
    static constexpr int ESCAPE = 27;
    static constexpr int SPACE = 32;
    static constexpr int LEFT = 37;
    static constexpr int F1 = 112;

    // The game's code of an SDL key (an SDL_Keycode value), or -1 for a key it has no code for.
    static int fromSdl(int sdlKeycode);
    // The SDL key of an SDL key name ("Return", "Keypad 7"), for tests and tools; 0 when unknown.
    static int sdlKeyFromName(const std::string& name);
};

}  // namespace platform
