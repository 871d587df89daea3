#pragma once
// A short floating notice ("STUNNED!", "Engine Hit!") over the game world, where something
// happened. It is placed in screen coordinates, so it stays put when the camera moves. Its
// rise and fade arrive with the heads-up display's effects.

#include <cstdint>
#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace objects {

class TextNotifier : public qor::game::Entity {
public:
    CORE_CLASS(TextNotifier, "objects.TextNotifier", qor::game::Entity)

    static constexpr std::uint32_t RED = 0xFFFF0000u;

    // At (x, y) of the scene, in the colour given as 0xAARRGGBB.
    static std::shared_ptr<TextNotifier> create(const std::string& text, double x, double y,
                                                std::uint32_t colour = RED);
    void construct(const std::string& text, double x, double y, std::uint32_t colour = RED);
    void construct() { construct("", 0, 0); }

    int life = 200;    // lifetime in ticks
    std::string text;  // what it says
};

}  // namespace objects
