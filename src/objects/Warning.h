#pragma once
// A blinking sign: a red text or a picture that pulses between dim and full strength for as
// long as it exists (the capital ship's low-fuel and low-health signs). It never moves or
// removes itself; its owner places it and removes it.

#include <cstdint>
#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace objects {

class Warning : public qor::game::Entity {
public:
    CORE_CLASS(Warning, "objects.Warning", qor::game::Entity)

    static constexpr int PERIOD = 100;  // ticks of one dim and one bright half
    static constexpr double DIM = 0.4;
    static constexpr std::uint32_t RED = 0xFFFF0000u;

    // A text warning, or with no text nothing shown (it still blinks).
    static std::shared_ptr<Warning> create(const std::string& text = "", int size = 14);
    // A picture warning.
    static std::shared_ptr<Warning> create(const std::shared_ptr<qor::flash::display::Image>& image, int size = 14);
    void construct(const std::string& text, const std::shared_ptr<qor::flash::display::Image>& image, int size);
    void construct() { construct("", nullptr, 14); }

    std::string txt;  // the text shown, when it shows one
    int size = 14;    // text size, now and for later setText calls

    // Redraws the text only when it differs from the one shown.
    virtual void setText(const std::string& text);

    void _update() override;
};

}  // namespace objects
