#include "platform/Timer.h"

#include <algorithm>
#include <vector>

#include "platform/Lib.h"

namespace platform {

CORE_REGISTER(Timer) {}

namespace {

// Running timers, weakly: a timer nobody holds any more stops firing. The list is never
// destroyed: a program ended by exit() from inside the loop destroys the statics that hold
// timers (the game's host) after the ones made before them, and a timer stops itself then.
std::vector<std::weak_ptr<Timer>>& runningTimers() {
    static auto* timers = new std::vector<std::weak_ptr<Timer>>();
    return *timers;
}

}  // namespace

std::shared_ptr<Timer> Timer::create(int delayMs, int repeatCount) {
    auto t = std::make_shared<Timer>();
    t->delay_ = std::max(delayMs, 1);
    t->repeatCount_ = std::max(repeatCount, 0);
    return t;
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    due_ = Lib::getTimer() + delay_;
    runningTimers().push_back(std::weak_ptr<Timer>(self<Timer>()));
}

void Timer::stop() {
    running_ = false;
    std::erase_if(runningTimers(), [this](const std::weak_ptr<Timer>& w) {
        auto t = w.lock();
        return !t || t.get() == this;
    });
}

std::shared_ptr<Timer> Timer::next() {
    std::erase_if(runningTimers(), [](const std::weak_ptr<Timer>& w) { return w.expired(); });
    std::shared_ptr<Timer> best;
    for (const auto& w : runningTimers()) {
        auto t = w.lock();
        if (t && t->running_ && (!best || t->due_ < best->due_)) best = std::move(t);
    }
    return best;
}

void Timer::fire(int now) {
    ++count_;
    if (repeatCount_ > 0 && count_ >= repeatCount_) stop();
    // A timer that fell behind fires once and goes on from now, it does not catch up.
    due_ = std::max(due_ + delay_, now);
    auto keep = self<Timer>();  // the action may drop the last reference
    if (run) run();
}

void Timer::reset() {
    for (const auto& w : runningTimers())
        if (auto t = w.lock()) t->running_ = false;
    runningTimers().clear();
}

}  // namespace platform
