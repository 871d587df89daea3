#pragma once
// Holds the keyboard and the mouse state where the host's event handlers and all game code
// find them. Making one replaces both (the machine makes one at its construction).

#include <memory>

#include "core/Object.h"
#include "qor/Key.h"
#include "qor/tools/Mouse.h"

namespace qor {

class InputManager : public core::Object {
public:
    CORE_CLASS(InputManager, "qor.InputManager", core::Object)

    static std::shared_ptr<InputManager> create();
    void construct();

    static std::shared_ptr<Key> keyboard;
    static std::shared_ptr<tools::Mouse> mouse;

    virtual void cycle() {}

    static void reset();  // fresh keyboard and mouse (for tests)
};

}  // namespace qor
