#pragma once
// Events that the platform raises outside the event pump (a sound that finished loading,
// a failed load) wait here and are delivered by the next pump, so a listener never runs
// inside the call that caused its event.

#include <memory>

#include "platform/Event.h"

namespace platform {

class EventDispatcher;

class EventQueue {
public:
    static void post(std::shared_ptr<EventDispatcher> target, Event event);
    // Delivers the events posted before this call, in order; events posted by their
    // listeners wait for the next call.
    static void dispatchPending();
    static bool empty();
    static void reset();  // drops every waiting event
};

}  // namespace platform
