// Every way out of a running game ends it cleanly, under the sanitizers: the display lost
// with a port's panel open (the X server gone: Xlib used to end the program from inside the
// event pump, and the statics were torn down under the live game), SIGTERM, and the window
// closed. Each is fed to the program as the platform receives it: an event on SDL's queue,
// read by the event loop.

#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <memory>
#include <string>

#include "panels/CommodityMarket.h"
#include "platform/DisplayLoss.h"
#include "platform/Lib.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "support/GameRun.h"

namespace {

constexpr int BRANNOCK = 1;
constexpr int MARKET_OPEN = 2500;  // land-and-trade.txt has the market open by then
constexpr int LAST_TICK = 3000;

bool marketOpen() {
    const auto scene = qor::Machine::currentScene;
    if (!scene) return false;
    for (const auto& e : *scene->entities->every<panels::CommodityMarket>())
        if (!e->_removed) return true;
    return false;
}

void pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void pushDisplayLost() {
    SDL_Event e{};
    e.type = platform::DisplayLoss::event();
    SDL_PushEvent(&e);
}

TEST(WaysOut, EachWayOutOfAPortWithItsMarketOpenEndsTheGameCleanly) {
    struct Case {
        const char* what;
        void (*leave)();
        int status;      // the program's exit status
        bool lostNamed;  // the error names the lost display
    } cases[] = {
        {"the display lost", pushDisplayLost, 1, true},
        {"SIGTERM", [] { std::raise(SIGTERM); }, 0, false},
        {"the window closed", pushQuit, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::GameRun game("ways-out");
        int stoppedAt = 0;
        bool openWhenLeft = false;
        platform::Lib::setTickHook([&](int tick) {
            if (tick == MARKET_OPEN) {
                openWhenLeft = marketOpen();
                c.leave();
            }
            stoppedAt = tick;
        });
        testing::internal::CaptureStderr();
        const int status = game.run("land-and-trade.txt", LAST_TICK, "ways-out.png", 5);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(openWhenLeft) << "the market was open";
        EXPECT_EQ(status, c.status);
        EXPECT_LE(stoppedAt, MARKET_OPEN + 1) << "the loop ends at the next pump";
        EXPECT_EQ(said.find("Error : the display was lost") != std::string::npos, c.lostNamed) << said;
        // The landing's save is whole: nothing of the way out reached the file.
        const auto profiles = game.saved();
        ASSERT_EQ(profiles.size(), 1u);
        EXPECT_EQ(profiles[0]->currentPlanet, BRANNOCK);
    }
}

}  // namespace
