// The window's own input (SDL events, as the system sends them) on its way to the stage,
// in a real window of SDL's dummy video driver.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Lib.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "platform/Video.h"

using platform::Event;
using platform::Lib;

namespace {

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Lib::setHeadless(false);
        Lib::create(nullptr, 320, 200, 60, 0, 0, "window input");
        for (const char* type : {Event::KEY_DOWN, Event::KEY_UP, Event::MOUSE_DOWN})
            Lib::stage()->addEventListener(type, [this](const Event& e) {
                log.push_back(e.type == Event::MOUSE_DOWN
                                  ? e.type + " " + std::to_string(e.localX) + " " + std::to_string(e.localY)
                                  : e.type + " " + std::to_string(e.keyCode));
            });
        timer = platform::Timer::create(10);
        timer->run = [this] { log.push_back("tick"); };
        timer->start();
    }
    void TearDown() override { Lib::reset(); }

    static void key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    }
    static void click(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void tick() {
        Lib::stopAfterTimerEvents(Lib::timerEvents() + 1);
        Lib::run();
    }

    std::vector<std::string> log;
    std::shared_ptr<platform::Timer> timer;
};

}  // namespace

// Keys reach the stage as they come, all of them and in order: the engine queues the presses
// of a tick itself, so a quick typist's doubled letter is not held back or lost.
TEST_F(WindowInputTest, KeysReachTheStageAtOnceInTheOrderTyped) {
    key(SDL_KEYDOWN, SDLK_d);
    key(SDL_KEYUP, SDLK_d);
    key(SDL_KEYDOWN, SDLK_a);
    Lib::pump();
    EXPECT_EQ(log, (std::vector<std::string>{"keyDown 68", "keyUp 68", "keyDown 65"}));
    tick();
    Lib::pump();
    key(SDL_KEYUP, SDLK_a);
    Lib::pump();
    EXPECT_EQ(log, (std::vector<std::string>{"keyDown 68", "keyUp 68", "keyDown 65", "tick", "keyUp 65"}));
}

// A closed window and SIGTERM (SDL queues a quit for it) reach the loop as an event and stop
// it at the next pump, before the timer event due.
TEST_F(WindowInputTest, AQuitStopsTheLoopAtTheNextPump) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    Lib::stopAfterTimerEvents(Lib::timerEvents() + 5);
    Lib::run();
    EXPECT_EQ(log, std::vector<std::string>{}) << "no timer event ran";
    EXPECT_FALSE(Lib::running());
}

TEST_F(WindowInputTest, ClicksMapThroughTheLetterboxOfAResizedWindow) {
    struct Case {
        const char* what;
        int windowWidth, windowHeight;
        int x, y;
        std::string seen;  // as the stage gets it, in frame pixels
    } cases[] = {
        {"the frame's size", 320, 200, 100, 50, "mouseDown 100.000000 50.000000"},
        {"twice the size", 640, 400, 200, 100, "mouseDown 100.000000 50.000000"},
        {"wider: bars left and right", 640, 200, 260, 50, "mouseDown 100.000000 50.000000"},
        {"taller: bars above and below", 320, 400, 100, 150, "mouseDown 100.000000 50.000000"},
        {"on the left bar: off the frame", 640, 200, 80, 50, "mouseDown -80.000000 50.000000"},
    };
    for (const auto& c : cases) {
        SDL_SetWindowSize(platform::Video::window(), c.windowWidth, c.windowHeight);
        log.clear();
        click(c.x, c.y);
        Lib::pump();
        EXPECT_EQ(log, (std::vector<std::string>{c.seen})) << c.what;
    }
    // The window closes resized (with the frame still its renderer's target): nothing may leak.
}
