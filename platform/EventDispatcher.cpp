#include "platform/EventDispatcher.h"

#include <algorithm>

namespace platform {

CORE_REGISTER(EventDispatcher) {}

int EventDispatcher::addEventListener(std::string_view type, Listener listener) {
    int id = nextId_++;
    listeners_.push_back(std::make_shared<const Entry>(Entry{std::string(type), id, std::move(listener)}));
    return id;
}

void EventDispatcher::removeEventListener(std::string_view type, int id) {
    listeners_.removeIf([&](const auto& e) { return e->id == id && e->type == type; });
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    listeners_.removeIf([&](const auto& e) { return e->type == type; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& e) { return e->type == type; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Keeps this object alive when a listener drops the last reference to it.
    auto keep = weak_from_this().lock();
    event.target = this;
    // Listeners added during the dispatch do not hear this event; removed ones no longer do.
    listeners_.walk([&event](const auto& e) {
        if (e->type == event.type) e->call(event);
    }, core::WalkEnd::AtStart);
}

}  // namespace platform
