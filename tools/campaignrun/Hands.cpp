/*
 * Turns clicks, key strokes and drags into events in one queue sorted by due tick, which
 * beforeTick() empties into the platform's queue. Everything planned goes through at(), which also
 * pushes back the tick until which busy() holds. holding_ follows the button as planned, so it can
 * run ahead of what has been delivered.
 */
#include "Hands.h"

#include <algorithm>
#include <cctype>

#include "SoakInput.h"
#include "platform/Lib.h"

namespace campaign {

using platform::Event;

void Hands::beforeTick(int tick) {
    // Overdue events go out too, so a skipped tick delays them without losing them.
    while (!due_.empty() && due_.front().first <= tick) {
        platform::Lib::injectEvent(std::move(due_.front().second));
        due_.pop_front();
    }
}

// With the default hold, a click at tick 10 moves at 10, presses at 11 and releases at 14.
void Hands::click(int tick, double x, double y, int hold) {
    at(tick, soak::SoakInput::mouse(Event::MOUSE_MOVE, x, y, false));
    at(tick + 1, soak::SoakInput::mouse(Event::MOUSE_DOWN, x, y, true));
    at(tick + 1 + hold, soak::SoakInput::mouse(Event::MOUSE_UP, x, y, false));
    holding_ = false;
}

void Hands::press(int tick, double x, double y) {
    at(tick, soak::SoakInput::mouse(Event::MOUSE_MOVE, x, y, holding_));
    // A second press while holding only drags.
    if (!holding_) at(tick, soak::SoakInput::mouse(Event::MOUSE_DOWN, x, y, true));
    holding_ = true;
}

void Hands::release(int tick, double x, double y) {
    if (holding_) at(tick, soak::SoakInput::mouse(Event::MOUSE_UP, x, y, false));
    holding_ = false;
}

void Hands::move(int tick, double x, double y) { at(tick, soak::SoakInput::mouse(Event::MOUSE_MOVE, x, y, holding_)); }

void Hands::key(int tick, int code, int hold) {
    Event down(Event::KEY_DOWN), up(Event::KEY_UP);
    down.keyCode = up.keyCode = code;
    at(tick, std::move(down));
    at(tick + hold, std::move(up));
}

void Hands::type(int tick, const std::string& letters) {
    int t = tick;
    for (const char c : letters) {
        key(t, std::toupper(static_cast<unsigned char>(c)), 1);
        // Each key is up after 1 tick, so letters never overlap.
        t += 3;
    }
}

void Hands::pause(int tick, int ticks) {
    // Counts from the last queued event: with one due at 114, 50 ticks last until 164.
    const int last = due_.empty() ? tick : due_.back().first;
    idleFrom_ = std::max(idleFrom_, last + ticks);
}

void Hands::forget() {
    due_.clear();
    idleFrom_ = 0;
    holding_ = false;
}

void Hands::at(int tick, Event event) {
    // In the order of their ticks, and of their planning within a tick (a key held while
    // another is struck interleaves with it).
    const auto after = std::upper_bound(due_.begin(), due_.end(), tick,
                                        [](int t, const std::pair<int, Event>& due) { return t < due.first; });
    due_.emplace(after, tick, std::move(event));
    idleFrom_ = std::max(idleFrom_, tick + 1);
}

}  // namespace campaign
