#pragma once
// The keyboard as the game sees it: key events keep a live map up to date, and once per
// tick the frame loop snapshots it, so every question asked during a tick gets the same
// answer and a key is "hit" in the first tick after it went down.
//
// Presses are also kept as events, in arrival order: a key tapped and released between two
// ticks, or pressed twice before the next tick (a fast typist's "nn"), is hit in that tick,
// and counted as often as it went down. A handler that acts on a hit can consume it, so a
// second handler later in the same tick (the port's take-off behind a panel's close) does
// not act on the same press.

#include <vector>

#include "core/Object.h"

namespace qor {

class Key : public core::Object {
public:
    CORE_CLASS(Key, "qor.Key", core::Object)

    static constexpr int BACKSPACE = 8;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int NUMPAD_ENTER = 13;
    static constexpr int SHIFT = 16;
    static constexpr int CONTROL = 17;
    static constexpr int CAPS_LOCK = 20;  // the platform's caps-lock code
    static constexpr int ESCAPE = 27;
    static constexpr int SPACE = 32;
    static constexpr int PAGE_UP = 33;
    static constexpr int PAGE_DOWN = 34;
    static constexpr int END = 35;
    static constexpr int HOME = 36;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int INSERT = 45;
    static constexpr int DELETE = 46;
    static constexpr int NUMPAD_0 = 96;
    static constexpr int NUMPAD_1 = 97;
    static constexpr int NUMPAD_2 = 98;
    static constexpr int NUMPAD_3 = 99;
    static constexpr int NUMPAD_4 = 100;
    static constexpr int NUMPAD_5 = 101;
    static constexpr int NUMPAD_6 = 102;
    static constexpr int NUMPAD_7 = 103;
    static constexpr int NUMPAD_8 = 104;
    static constexpr int NUMPAD_9 = 105;
    static constexpr int NUMPAD_MULTIPLY = 106;
    static constexpr int NUMPAD_ADD = 107;
    static constexpr int NUMPAD_SUBTRACT = 109;
    static constexpr int NUMPAD_DECIMAL = 110;
    static constexpr int NUMPAD_DIVIDE = 111;
    static constexpr int F1 = 112;
    static constexpr int F2 = 113;
    static constexpr int F3 = 114;
    static constexpr int F4 = 115;
    static constexpr int F5 = 116;
    static constexpr int F6 = 117;
    static constexpr int F7 = 118;
    static constexpr int F8 = 119;
    static constexpr int F9 = 120;
    static constexpr int F10 = 121;
    static constexpr int F11 = 122;
    static constexpr int F12 = 123;
    static constexpr int F13 = 124;
    static constexpr int F14 = 125;
    static constexpr int F15 = 126;

    static std::shared_ptr<Key> create() { return std::make_shared<Key>(); }

    std::vector<bool> downMap;             // live: down since the platform said so
    std::vector<bool> currentCycleDownMap;  // the snapshot of this tick
    std::vector<bool> lastCycleDownMap;     // the snapshot of the previous tick
    std::vector<int> pressesSinceCycle;     // live: key-down events since the snapshot, in order
    std::vector<int> currentCyclePresses;   // the presses of this tick, in order
    std::vector<int> consumedThisCycle;     // hits of this tick that a handler has used

    virtual bool isDown(int code) const;
    virtual bool isHit(int code) const;
    virtual bool anyHit() const;
    virtual void HandleKeyDown(int code);
    virtual void HandleKeyUp(int code);
    virtual void cycle();

    // How often the key went down since the previous tick (auto-repeat excluded).
    int hitCount(int code) const;
    // This tick's presses in the order they arrived: what a text box types.
    const std::vector<int>& presses() const { return currentCyclePresses; }
    // Uses up this tick's hit of the key: isHit answers false for it until the next tick.
    void consume(int code);
};

}  // namespace qor
