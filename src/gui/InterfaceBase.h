#pragma once
// The base of the game's interface entities (the heads-up display, its bars and sliders,
// the panels): they keep running while their scene is soft-paused, so menus and panels stay
// usable while the game behind them stands still.

#include <memory>

#include "qor/game/Entity.h"

namespace gui {

class InterfaceBase : public qor::game::Entity {
public:
    CORE_CLASS(InterfaceBase, "gui.InterfaceBase", qor::game::Entity)

    static std::shared_ptr<InterfaceBase> create();
    void construct();
};

}  // namespace gui
