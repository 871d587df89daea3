#pragma once
// The base of the game's interface entities: panels, the heads-up display, bars, sliders and
// the profile menus. It keeps running while its scene is soft-paused, so menus and panels stay
// usable while the game behind them stands still, and it makes the house buttons and text
// lines, already layered and attached to itself.

#include <memory>
#include <string>

#include "qor/Config.h"
#include "qor/game/Entity.h"

namespace screens {

class InterfaceBase : public qor::game::Entity {
public:
    // Registered as "gui.InterfaceBase", its name before it moved here: JSON naming it reads back
    // as this class (docs/architecture.md, names registered under another package).
    CORE_CLASS(InterfaceBase, "gui.InterfaceBase", qor::game::Entity)

    // The text colour of the house look, without an alpha byte (unlike Config's colours).
    static constexpr int TEXT_COLOUR = 0xBF988D;
    static constexpr int TEXT_SIZE = 16;

    static std::shared_ptr<InterfaceBase> create();
    void construct();

    // A standard button (its own image, or the house button with its over and disabled looks)
    // in screen coordinates at (x, y), added with this entity's addChild.
    virtual Ptr createButton(const std::string& label, const std::shared_ptr<qor::flash::display::Image>& image = nullptr,
                             int x = 0, int y = 0);
    // A small house button, left for the caller to place.
    virtual Ptr createSmallButton(const std::string& label);
    // A text line at (x, y), added with this entity's addChild.
    virtual Ptr createTextDisplay(const std::string& text, int x = 0, int y = 0, int size = TEXT_SIZE,
                                  int colour = TEXT_COLOUR);

private:
    Ptr makeButton(const std::string& label, const std::shared_ptr<qor::flash::display::Image>& image);
};

}  // namespace screens
