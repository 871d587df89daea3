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
#include "qor/Engine.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "support/GameRun.h"

namespace {

constexpr int BRANNOCK = 1;
constexpr int MARKET_OPEN = 2500;  // land-and-trade.txt has the market open by then
constexpr int LAST_TICK = 3000;
constexpr int AT_THE_MENU = 420;   // the main menu's captains list stands by then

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

// The display is lost with the port's market open, where the player met the crash; SIGTERM and
// the closed window come at the main menu (a shorter run: their way through the loop is the
// same event's).
TEST(WaysOut, EachWayOutEndsTheGameCleanly) {
    struct Case {
        const char* what;
        void (*leave)();
        int leaveAt;     // the tick it comes on
        bool inPort;     // with the market open, the landing saved
        int status;      // the program's exit status
        bool lostNamed;  // the error names the lost display
    } cases[] = {
        {"the display lost in port", pushDisplayLost, MARKET_OPEN, true, 1, true},
        {"SIGTERM at the menu", [] { std::raise(SIGTERM); }, AT_THE_MENU, false, 0, false},
        {"the window closed at the menu", pushQuit, AT_THE_MENU, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qor::Engine::reset();  // each way out from a program started afresh, as between tests
        support::GameRun game("ways-out");
        int stoppedAt = 0;
        bool openWhenLeft = false;
        platform::Lib::setTickHook([&](int tick) {
            if (tick == c.leaveAt) {
                openWhenLeft = marketOpen();
                c.leave();
            }
            stoppedAt = tick;
        });
        testing::internal::CaptureStderr();
        const int status = game.run("land-and-trade.txt", LAST_TICK, "ways-out.png", 5);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(openWhenLeft, c.inPort) << "the market was open";
        EXPECT_EQ(status, c.status);
        EXPECT_LE(stoppedAt, c.leaveAt + 1) << "the loop ends at the next pump";
        EXPECT_EQ(said.find("Error : the display was lost") != std::string::npos, c.lostNamed) << said;
        // The landing's save is whole: nothing of the way out reached the file.
        const auto profiles = game.saved();
        if (!c.inPort) continue;
        ASSERT_EQ(profiles.size(), 1u);
        EXPECT_EQ(profiles[0]->currentPlanet, BRANNOCK);
    }
}

}  // namespace
