#pragma once
// A repeating timer. The event loop (Lib::run) calls its run action each time it is due;
// the game's frame loop is one such timer firing every 10 ms.

#include <functional>
#include <memory>

#include "core/Object.h"

namespace platform {

class Timer : public core::Object {
public:
    CORE_CLASS(Timer, "platform.Timer", core::Object)

    // repeatCount 0 repeats for ever; otherwise the timer stops after that many firings.
    static std::shared_ptr<Timer> create(int delayMs, int repeatCount = 0);

    std::function<void()> run;

    void start();
    void stop();
    bool running() const { return running_; }
    int delay() const { return delay_; }
    int currentCount() const { return count_; }
    int due() const { return due_; }  // the clock time of the next firing

    // The running timer due first (the earliest started first among equals), or null.
    static std::shared_ptr<Timer> next();
    // Calls the run action and schedules the next firing, never earlier than `now`.
    void fire(int now);
    static void reset();  // stops every timer

private:
    int delay_ = 10;
    int repeatCount_ = 0;
    int count_ = 0;
    int due_ = 0;
    bool running_ = false;
};

}  // namespace platform
