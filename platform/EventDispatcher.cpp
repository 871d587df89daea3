#include "platform/EventDispatcher.h"

#include <algorithm>

namespace platform {

CORE_REGISTER(EventDispatcher) {}

int EventDispatcher::addEventListener(std::string_view type, Listener listener) {
    int id = nextId_++;
    listeners_.push_back(Entry{std::string(type), id, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void EventDispatcher::removeEventListener(std::string_view type, int id) {
    for (auto& e : listeners_)
        if (e.id == id && e.type == type) e.call.reset();
    compact();
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    for (auto& e : listeners_)
        if (e.type == type) e.call.reset();
    compact();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Entry& e) { return e.call && e.type == type; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Keeps this object alive when a listener drops the last reference to it.
    auto keep = weak_from_this().lock();
    event.target = this;
    ++dispatching_;
    // Listeners added during the dispatch do not hear this event.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
        if (!listeners_[i].call || listeners_[i].type != event.type) continue;
        std::shared_ptr<Listener> call = listeners_[i].call;
        (*call)(event);
    }
    --dispatching_;
    compact();
}

void EventDispatcher::compact() {
    // Entries are only erased outside a dispatch, so the loop above never skips one.
    if (dispatching_ > 0) return;
    std::erase_if(listeners_, [](const Entry& e) { return !e.call; });
}

}  // namespace platform
