/*
 * Checks that event delivery holds up when listeners change things while they run: the listener
 * list, the dispatcher's lifetime or the event queue. Each listener writes to a log or sets a
 * flag, which shows who was called and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/EventDispatcher.h"
#include "platform/EventQueue.h"

using platform::Event;
using platform::EventDispatcher;

TEST(EventDispatcherTest, ListenersMayChangeTheListWhileAnEventIsDelivered) {
    auto d = std::make_shared<EventDispatcher>();
    std::vector<std::string> log;
    // Captured by reference, because the first listener is made before the second one has an id.
    int second = 0;
    d->addEventListener("x", [&](const Event& e) {
        log.push_back("first");
        EXPECT_EQ(e.target, d.get());
        d->removeEventListener("x", second);  // removes a listener not yet called
        d->addEventListener("x", [&](const Event&) { log.push_back("added"); });
    });
    second = d->addEventListener("x", [&](const Event&) { log.push_back("second"); });
    d->addEventListener("y", [&](const Event&) { log.push_back("other type"); });
    d->dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));  // the added one hears the next event
    log.clear();
    // The first listener runs again: removing an id already gone does no harm, and the further
    // listener it adds waits as before, so "added" appears once.
    d->dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));

    // A listener that takes itself off, while it runs, costs the next one nothing.
    auto once = std::make_shared<EventDispatcher>();
    int onceId = 0;
    onceId = once->addEventListener("z", [&](const Event&) {
        once->removeEventListener("z", onceId);
        log.push_back("once");  // its closure lives on until it returns
    });
    once->addEventListener("z", [&](const Event&) { log.push_back("next"); });
    log.clear();
    once->dispatchEvent(Event("z"));
    once->dispatchEvent(Event("z"));
    EXPECT_EQ(log, (std::vector<std::string>{"once", "next", "next"}));

    // A listener that drops the last reference to its dispatcher.
    auto owner = std::make_shared<EventDispatcher>();
    // Once the first listener resets owner, no reference of the test's is left. The dispatch
    // itself must keep the dispatcher alive until the second listener has run.
    EventDispatcher* raw = owner.get();
    bool after = false;
    owner->addEventListener("done", [&](const Event&) { owner.reset(); });
    owner->addEventListener("done", [&](const Event&) { after = true; });
    raw->dispatchEvent(Event("done"));
    EXPECT_TRUE(after);
    EXPECT_FALSE(owner);
}

TEST(EventDispatcherTest, QueuedEventsWaitForTheNextDispatch) {
    auto d = std::make_shared<EventDispatcher>();
    std::vector<std::string> log;
    d->addEventListener("a", [&](const Event&) {
        log.push_back("a");
        // Were this delivered in the same pass, a listener that posts its own event again would
        // keep dispatchPending from ever returning.
        platform::EventQueue::post(d, Event("b"));  // raised while delivering: next time
    });
    d->addEventListener("b", [&](const Event&) { log.push_back("b"); });
    platform::EventQueue::post(d, Event("a"));
    EXPECT_TRUE(log.empty());
    platform::EventQueue::dispatchPending();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    platform::EventQueue::dispatchPending();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(platform::EventQueue::empty());
}
