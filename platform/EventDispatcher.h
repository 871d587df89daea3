#pragma once
// The base of every platform object that sends events (the stage, sounds, channels, URL
// loaders). Listeners run on the program thread, in the order they were added; a listener
// may add or remove listeners, or drop the last reference to the dispatcher, while it runs.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"
#include "core/WalkList.h"
#include "platform/Event.h"

namespace platform {

class EventDispatcher : public core::Object {
public:
    CORE_CLASS(EventDispatcher, "platform.EventDispatcher", core::Object)
    using Listener = std::function<void(const Event&)>;

    // Returns an id for removeEventListener.
    int addEventListener(std::string_view type, Listener listener);
    void removeEventListener(std::string_view type, int id);
    void removeEventListeners(std::string_view type);
    bool hasEventListener(std::string_view type) const;
    // Sets the target and calls every listener of the event's type.
    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }

private:
    struct Entry {
        std::string type;
        int id = 0;
        Listener call;
    };

    // Shared, so that a listener survives its own removal while it runs.
    core::WalkList<std::shared_ptr<const Entry>> listeners_;
    int nextId_ = 1;
};

}  // namespace platform
