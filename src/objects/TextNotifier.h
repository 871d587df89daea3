#pragma once
// A short floating notice ("Blocked!", "STUNNED!", "Critical Hit") over the game world,
// where something happened. It is placed in screen coordinates, so it stays put when the
// camera moves; it rises, holds for 100 ticks, fades over the rest of its life and goes.
// Behind the main menu (whose demonstration battle runs on) notices are never visible.

#include <cstdint>
#include <memory>
#include <string>

#include "objects/Floater.h"

namespace objects {

class TextNotifier : public Floater {
public:
    CORE_CLASS(TextNotifier, "objects.TextNotifier", Floater)

    static constexpr std::uint32_t RED = 0xFFFF0000u;
    static constexpr int DEFAULT_LIFE = 200;
    static constexpr int HOLD_TICKS = 100;  // fully opaque this long

    // At (x, y) of the scene, in the colour given as 0xAARRGGBB.
    static std::shared_ptr<TextNotifier> create(const std::string& text, double x, double y,
                                                std::uint32_t colour = RED);
    void construct(const std::string& text, double x, double y, std::uint32_t colour = RED);
    void construct() { construct("", 0, 0); }

    int life = DEFAULT_LIFE;  // lifetime in ticks; a caller may lengthen it after creation
    std::string text;         // what it says

    void _update() override;
};

}  // namespace objects
