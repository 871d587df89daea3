/*
 * Keeps posted events in one process-wide list, each holding its target alive until delivery.
 */
#include "platform/EventQueue.h"

#include <utility>
#include <vector>

#include "platform/EventDispatcher.h"

namespace platform {

namespace {

struct Pending {
    std::shared_ptr<EventDispatcher> target;
    Event event;
};

std::vector<Pending>& queue() {
    static std::vector<Pending> q;
    return q;
}

}  // namespace

void EventQueue::post(std::shared_ptr<EventDispatcher> target, Event event) {
    // An event without a target is dropped silently.
    if (target) queue().push_back(Pending{std::move(target), std::move(event)});
}

void EventQueue::dispatchPending() {
    if (queue().empty()) return;
    std::vector<Pending> now;
    // Listeners may post while the loop runs; that grows the queue, not the vector being walked.
    now.swap(queue());
    for (auto& p : now) p.target->dispatchEvent(p.event);
}

bool EventQueue::empty() { return queue().empty(); }

// Called from a listener, this leaves the batch already swapped out to be delivered.
void EventQueue::reset() { queue().clear(); }

}  // namespace platform
