#include "SoakInput.h"

#include <cstdio>
#include <vector>

#include "ClickTargets.h"
#include "core/Object.h"
#include "menu/CreateProfileMenu.h"
#include "platform/Lib.h"
#include "qor/Config.h"
#include "qor/Key.h"
#include "qor/Machine.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/plugins/EntityButton.h"

namespace soak {

namespace {

using platform::Event;
using qor::Key;

// The gap after an action: a player's pace, and more than the few ticks during which a
// screen that just opened takes no input.
constexpr int GAP_MIN = 5, GAP_MAX = 40;
constexpr int WAIT_MIN = 100, WAIT_MAX = 600;
constexpr int HOLD_MIN = 1, HOLD_MAX = 4;        // a click or a key stroke
constexpr int LONG_HOLD_MIN = 20, LONG_HOLD_MAX = 150;  // steering in a battle

// What the next action is, out of 100.
constexpr int P_TARGET = 62, P_ANYWHERE = 10, P_DRAG = 4, P_WHEEL = 2, P_KEY = 14;  // the rest: a wait

constexpr const char* QUIT = "Quit";  // the main menu's button that ends the program
constexpr int QUIT_ODDS = 20;         // one chosen Quit in this many is pressed
constexpr int FORWARD_WEIGHT = 3;     // against 1 for a button that backs out

// The keys the scenes listen to, and how often each kind comes.
constexpr int KEY_A = 65, KEY_D = 68;
constexpr std::pair<int, int> SINGLE_KEYS[] = {
    {Key::ESCAPE, 3}, {Key::ENTER, 2}, {Key::SPACE, 1}, {Key::BACKSPACE, 1}};
constexpr int W_LETTER = 5, W_DIGIT = 2, W_ARROW = 2;
constexpr int P_WORD = 25;  // of 100 key actions, typed words
constexpr int WORD_MIN = 3, WORD_MAX = 8;
constexpr int P_NAME = 70;  // of 100 actions, a name typed where one is wanted

}  // namespace

SoakInput::SoakInput(std::uint32_t seed) : random_(seed) {}

int SoakInput::between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint32_t>(high - low + 1));
}

double SoakInput::screenX() { return between(0, std::max(qor::Config::devicePixelWidth, 1) - 1) + 0.5; }
double SoakInput::screenY() { return between(0, std::max(qor::Config::devicePixelHeight, 1) - 1) + 0.5; }

void SoakInput::restart() {
    due_.clear();
    next_ = 0;
}

void SoakInput::beforeTick(int tick) {
    while (!due_.empty() && due_.front().first <= tick) {
        Event e = std::move(due_.front().second);
        due_.pop_front();
        platform::Lib::injectEvent(std::move(e));
    }
    if (due_.empty() && tick >= next_) plan(tick);
}

// A new captain's name is wanted before OK lets the player on, as a player would see.
bool SoakInput::nameWanted() {
    const auto& scene = qor::Machine::currentScene;
    if (!scene || !scene->entities) return false;
    for (const auto& e : *scene->entities->every<menu::CreateProfileMenu>())
        if (!e->_removed && static_cast<const menu::CreateProfileMenu&>(*e).name.empty()) return true;
    return false;
}

void SoakInput::plan(int tick) {
    if (nameWanted() && between(1, 100) <= P_NAME) {
        word(tick);
        next_ = due_.back().first + between(GAP_MIN, GAP_MAX);
        return;
    }
    const int roll = between(0, 99);
    if (roll < P_TARGET) clickTarget(tick);
    else if (roll < P_TARGET + P_ANYWHERE) clickAnywhere(tick);
    else if (roll < P_TARGET + P_ANYWHERE + P_DRAG) drag(tick);
    else if (roll < P_TARGET + P_ANYWHERE + P_DRAG + P_WHEEL) wheel(tick);
    else if (roll < P_TARGET + P_ANYWHERE + P_DRAG + P_WHEEL + P_KEY) key(tick);
    else {
        ++tally_.waits;
        next_ = tick + between(WAIT_MIN, WAIT_MAX);
        return;
    }
    next_ = (due_.empty() ? tick : due_.back().first) + between(GAP_MIN, GAP_MAX);
}

void SoakInput::clickTarget(int tick) {
    const auto scene = qor::Machine::currentScene;
    const auto targets = scene ? ClickTargets::find(*scene) : std::vector<ClickTargets::Target>{};
    if (targets.empty()) {
        clickAnywhere(tick);
        return;
    }
    // A player goes on more often than back: buttons that back out count less.
    std::vector<int> weights;
    int total = 0;
    for (const auto& t : targets) total += weights.emplace_back(backsOut(*t.entity) ? 1 : FORWARD_WEIGHT);
    int roll = between(0, total - 1);
    std::size_t pick = 0;
    while (roll >= weights[pick]) roll -= weights[pick++];
    const auto& target = targets[pick];
    if (spares(target.entity)) return;
    ++tally_.targetClicks;
    if (trace) {
        const auto& e = *target.entity;
        log(tick, "click " + core::classNameOf(e) + (e.button ? " \"" + e.button->name + "\"" : "") + " at " +
                      std::to_string(static_cast<int>(target.x)) + " " + std::to_string(static_cast<int>(target.y)));
    }
    press(tick, target.x, target.y, between(HOLD_MIN, HOLD_MAX));
}

void SoakInput::clickAnywhere(int tick) {
    const double x = screenX(), y = screenY();
    const auto scene = qor::Machine::currentScene;
    const auto under = scene ? ClickTargets::under(*scene, x, y) : nullptr;
    if (spares(under)) return;
    ++tally_.randomClicks;
    if (trace)
        log(tick, "click anywhere at " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)) +
                      (under ? " (on " + core::classNameOf(*under) + ")" : ""));
    press(tick, x, y, between(HOLD_MIN, HOLD_MAX));
}

bool SoakInput::backsOut(const qor::game::Entity& e) {
    if (!e.button) return false;
    const std::string& name = e.button->name;
    return name == "Back" || name == "Cancel" || name == "Close" || name == QUIT;
}

// Quit ends the program, and the next start spends its first seconds loading: a player who
// plays mostly does not press it. True when this press is left out.
bool SoakInput::spares(const std::shared_ptr<qor::game::Entity>& target) {
    return target && target->button && target->button->name == QUIT && between(1, QUIT_ODDS) > 1;
}

void SoakInput::press(int tick, double x, double y, int hold) {
    at(tick, mouse(Event::MOUSE_MOVE, x, y, false));
    at(tick, mouse(Event::MOUSE_DOWN, x, y, true));
    at(tick + hold, mouse(Event::MOUSE_UP, x, y, false));
}

// A drag across part of the screen in a few steps (the map's overview is dragged).
void SoakInput::drag(int tick) {
    ++tally_.drags;
    double x = screenX(), y = screenY();
    at(tick, mouse(Event::MOUSE_MOVE, x, y, false));
    at(tick, mouse(Event::MOUSE_DOWN, x, y, true));
    const int steps = between(2, 8);
    for (int i = 1; i <= steps; ++i) {
        x += between(-40, 40);
        y += between(-40, 40);
        at(tick + i, mouse(Event::MOUSE_MOVE, x, y, true));
    }
    at(tick + steps + 1, mouse(Event::MOUSE_UP, x, y, false));
}

void SoakInput::wheel(int tick) {
    ++tally_.wheels;
    at(tick, mouse(Event::MOUSE_MOVE, screenX(), screenY(), false));
    Event e = mouse(Event::MOUSE_WHEEL, 0, 0, false);
    e.delta = between(0, 1) ? 1 : -1;
    at(tick, std::move(e));
}

// A word of letters, as a name is typed.
void SoakInput::word(int tick) {
    const int letters = between(WORD_MIN, WORD_MAX);
    tally_.keys += letters;
    if (trace) log(tick, "a word of " + std::to_string(letters) + " letters");
    for (int i = 0; i < letters; ++i) {
        Event down(Event::KEY_DOWN), up(Event::KEY_UP);
        down.keyCode = up.keyCode = between('A', 'Z');
        at(tick + 2 * i, std::move(down));
        at(tick + 2 * i + 1, std::move(up));
    }
}

void SoakInput::key(int tick) {
    if (between(1, 100) <= P_WORD) {
        word(tick);
        return;
    }
    ++tally_.keys;
    int total = W_LETTER + W_DIGIT + W_ARROW;
    for (const auto& [code, weight] : SINGLE_KEYS) total += weight;
    int roll = between(0, total - 1);
    int code = 0;
    for (const auto& [single, weight] : SINGLE_KEYS) {
        if (code == 0 && roll < weight) code = single;
        roll -= weight;
    }
    if (code == 0) {
        if (roll < W_LETTER) code = between('A', 'Z');
        else if (roll < W_LETTER + W_DIGIT) code = between('1', '9');
        else code = between(Key::LEFT, Key::DOWN);
    }
    const bool steers = code == KEY_A || code == KEY_D || (code >= Key::LEFT && code <= Key::DOWN);
    const int hold = steers && between(0, 4) == 0 ? between(LONG_HOLD_MIN, LONG_HOLD_MAX) : between(HOLD_MIN, HOLD_MAX);
    Event down(Event::KEY_DOWN), up(Event::KEY_UP);
    down.keyCode = up.keyCode = code;
    if (trace) log(tick, "key " + std::to_string(code) + " for " + std::to_string(hold) + " ticks");
    at(tick, std::move(down));
    at(tick + hold, std::move(up));
}

void SoakInput::log(int tick, const std::string& what) const {
    std::fprintf(stderr, "soak %d: %s\n", tick, what.c_str());
}

void SoakInput::at(int tick, Event event) {
    // Planned at the tick it is delivered: it waits for the next one.
    due_.emplace_back(tick, std::move(event));
}

Event SoakInput::mouse(const char* type, double x, double y, bool down) {
    Event e(type);
    e.localX = x;
    e.localY = y;
    e.buttonDown = down;
    return e;
}

}  // namespace soak
