// Every way out of a running game that reaches its event loop ends it cleanly, under the
// sanitizers: SIGTERM and the window closed. Each is fed to the program as the platform
// receives it: an event on SDL's queue, read by the event loop. (A display that goes away
// ends the program from inside Xlib: tests/window's DisplayLossTest.)

#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <string>

#include "platform/Lib.h"
#include "qor/Engine.h"
#include "support/GameRun.h"

namespace {

constexpr int LAST_TICK = 3000;
constexpr int AT_THE_MENU = 420;  // the main menu's captains list stands by then

void pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

// Both come at the main menu, the loop stopping at the next pump with status 0.
TEST(WaysOut, EachWayOutEndsTheGameCleanly) {
    struct Case {
        const char* what;
        void (*leave)();
    } cases[] = {
        {"SIGTERM at the menu", [] { std::raise(SIGTERM); }},
        {"the window closed at the menu", pushQuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qor::Engine::reset();  // each way out from a program started afresh, as between tests
        support::GameRun game("ways-out");
        int stoppedAt = 0;
        platform::Lib::setTickHook([&](int tick) {
            if (tick == AT_THE_MENU) c.leave();
            stoppedAt = tick;
        });
        testing::internal::CaptureStderr();
        const int status = game.run("land-and-trade.txt", LAST_TICK, "ways-out.png", 5);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 0) << said;
        EXPECT_LE(stoppedAt, AT_THE_MENU + 1) << "the loop ends at the next pump";
    }
}

}  // namespace
