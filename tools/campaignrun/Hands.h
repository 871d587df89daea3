#pragma once
// The captain's hands: mouse and keyboard events queued for the ticks they are due and
// handed to the game through the platform's own event queue, as a player's would be. A
// click is a press and a release a few ticks apart at one window pixel; a key is a press
// and a release; a held button stays down until it is let go.

#include <deque>
#include <string>
#include <utility>

#include "platform/Event.h"

namespace campaign {

class Hands {
public:
    // Delivers what is due before this tick; called first in every tick.
    void beforeTick(int tick);
    // True while events wait or a pause asked for is not over.
    bool busy(int tick) const { return !due_.empty() || tick < idleFrom_; }

    void click(int tick, double x, double y, int hold = 3);
    void press(int tick, double x, double y);    // the button goes down and stays down
    void release(int tick, double x, double y);  // and comes up
    void move(int tick, double x, double y);
    void key(int tick, int code, int hold = 2);
    void type(int tick, const std::string& letters);
    // Nothing more is done until this many ticks have passed after what is queued.
    void pause(int tick, int ticks);
    void forget();

    bool holding() const { return holding_; }

private:
    void at(int tick, platform::Event event);

    std::deque<std::pair<int, platform::Event>> due_;
    int idleFrom_ = 0;
    bool holding_ = false;
};

}  // namespace campaign
