#pragma once
// A seeded stream of random but plausible input for the running game: mostly a click on
// something the current screen lets one click (forward more often than back, the main
// menu's Quit seldom), sometimes a click anywhere, a drag or a wheel step, sometimes a key
// the game listens to (Esc, Enter, letters, digits, arrows) or a typed word (a captain's
// name when one is asked for), and now and then a wait of a few hundred ticks so that
// flights and battles move on. One seed gives one run: the game is repeatable headless,
// and the choices are made from what is on the screen and this stream's own generator.
//
// beforeTick is called just before each timer event (platform::Lib::setTickHook) and
// delivers what is due through platform::Lib::injectEvent.

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "platform/Event.h"

namespace qor::game {
class Entity;
}

namespace soak {

class SoakInput {
public:
    // A mouse event at window pixels, the button held or not.
    static platform::Event mouse(const char* type, double x, double y, bool down);
    struct Tally {
        int targetClicks = 0;  // on something that answers clicks
        int randomClicks = 0;
        int drags = 0;
        int wheels = 0;
        int keys = 0;
        int waits = 0;
    };

    explicit SoakInput(std::uint32_t seed);

    // Each action, one line on stderr ("soak 1234: click ..."), to see what led to a fault.
    bool trace = false;

    void beforeTick(int tick);
    // Forgets what is planned (keys and buttons held included): the game starts again.
    void restart();

    const Tally& tally() const { return tally_; }

private:
    void plan(int tick);
    static bool nameWanted();
    void clickTarget(int tick);
    void clickAnywhere(int tick);
    void drag(int tick);
    void wheel(int tick);
    void key(int tick);
    void word(int tick);
    static bool backsOut(const qor::game::Entity& e);
    bool spares(const std::shared_ptr<qor::game::Entity>& target);
    void press(int tick, double x, double y, int hold);
    void at(int tick, platform::Event event);
    void log(int tick, const std::string& what) const;
    int between(int low, int high);  // both included
    double screenX();
    double screenY();

    std::mt19937 random_;
    std::deque<std::pair<int, platform::Event>> due_;  // in the order of their ticks
    int next_ = 0;                                     // the tick of the next plan
    Tally tally_;
};

}  // namespace soak
