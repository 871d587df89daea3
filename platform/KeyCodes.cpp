/*
 * Translates SDL's key numbers into the game's codes: keys numbered in unbroken runs on both sides
 * go by arithmetic in fromSdl(), and the rest by the switch in namedKey().
 */
#include "platform/KeyCodes.h"

#include <SDL.h>

namespace platform {

namespace {

// Keys the game does not tell apart share a code: either Shift gives 16, and the keypad's Enter
// gives 13 like Return.
int namedKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN: case SDLK_RETURN2: case SDLK_KP_ENTER: return 13;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return 16;
        case SDLK_LCTRL: case SDLK_RCTRL: return 17;
        case SDLK_LALT: case SDLK_RALT: return 18;
        case SDLK_PAUSE: return 19;
        case SDLK_CAPSLOCK: return 20;
        case SDLK_ESCAPE: return 27;
        case SDLK_SPACE: return 32;
        case SDLK_PAGEUP: return 33;
        case SDLK_PAGEDOWN: return 34;
        case SDLK_END: return 35;
        case SDLK_HOME: return 36;
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_INSERT: return 45;
        case SDLK_DELETE: return 46;
        case SDLK_KP_MULTIPLY: return 106;
        case SDLK_KP_PLUS: return 107;
        case SDLK_KP_MINUS: return 109;
        case SDLK_KP_PERIOD: return 110;
        case SDLK_KP_DIVIDE: return 111;
        case SDLK_NUMLOCKCLEAR: return 144;
        case SDLK_SCROLLLOCK: return 145;
        case SDLK_SEMICOLON: return 186;
        case SDLK_EQUALS: return 187;
        case SDLK_COMMA: return 188;
        case SDLK_MINUS: return 189;
        case SDLK_PERIOD: return 190;
        case SDLK_SLASH: return 191;
        case SDLK_BACKQUOTE: return 192;
        case SDLK_LEFTBRACKET: return 219;
        case SDLK_BACKSLASH: return 220;
        case SDLK_RIGHTBRACKET: return 221;
        case SDLK_QUOTE: return 222;
        default: return -1;
    }
}

}  // namespace

int KeyCodes::fromSdl(int sdlKeycode) {
    const SDL_Keycode k = sdlKeycode;
    // SDL numbers letters by their lower case characters, the game by upper case: SDLK_c gives 'A'
    // + 2 = 67.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    // SDL's numbers for F13 onwards do not follow on from F12, so they need a run of their own:
    // F14 gives 125.
    if (k >= SDLK_F13 && k <= SDLK_F15) return 124 + (k - SDLK_F13);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
    // In SDL the keypad's 0 comes after its 9, but here its code comes before that of 1, so it
    // cannot join the run above.
    if (k == SDLK_KP_0) return 96;
    return namedKey(k);
}

int KeyCodes::sdlKeyFromName(const std::string& name) {
    // The result is SDL's number; it must still go through fromSdl() to become a game code.
    const SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
    return k == SDLK_UNKNOWN ? 0 : static_cast<int>(k);
}

}  // namespace platform
