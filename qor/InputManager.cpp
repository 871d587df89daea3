/*
 * Owns the shared keyboard and mouse, and replaces both objects on construct and reset. A pointer
 * kept from before a replacement no longer sees new events, so read the statics afresh.
 */
#include "qor/InputManager.h"

#include "core/StaticReset.h"

namespace qor {

// Made at start-up, so both exist before any InputManager does.
std::shared_ptr<Key> InputManager::keyboard = Key::create();
std::shared_ptr<tools::Mouse> InputManager::mouse = tools::Mouse::create();

std::shared_ptr<InputManager> InputManager::create() {
    auto m = std::make_shared<InputManager>();
    m->construct();
    return m;
}

void InputManager::construct() {
    keyboard = Key::create();
    mouse = tools::Mouse::create();
}

void InputManager::reset() {
    keyboard = Key::create();
    mouse = tools::Mouse::create();
}
CORE_RESET(InputManager::reset);

CORE_REGISTER(InputManager) {
    b.staticField("keyboard", &InputManager::keyboard);
    b.staticField("mouse", &InputManager::mouse);
}

}  // namespace qor
