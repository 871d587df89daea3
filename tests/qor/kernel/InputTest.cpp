/*
 * Tests input from three sides: the keyboard's tick snapshots, the mouse with its clicks, drags
 * and wheel, and the host that turns platform events into calls on both. Handlers record what
 * happened between ticks, and a cycle then turns this into the state that holds for one tick, so
 * the tests feed events first, cycle next and read last. Keyboard and mouse are also reachable as
 * statics of the input manager, which the host tests use; fixtures and resets keep them from
 * leaking between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Lib.h"
#include "qor/Config.h"
#include "qor/FlashBox.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/game/Scene.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/tools/Mouse.h"

using qor::InputManager;
using qor::Key;

namespace {

// Key events and tick snapshots written as "d32 u32 | ..." : d = down, u = up, | = a tick.
struct KeyCase {
    // Shown when a case fails.
    const char* what;
    // Words must be separated by blanks, as the reader below splits on nothing else.
    const char* script;
    int code;
    // One pair for each | in the script, holding isDown first and isHit second.
    std::vector<std::pair<bool, bool>> downHitPerTick;
};

TEST(Key, DownAndHitFollowTheTickSnapshots) {
    const KeyCase cases[] = {
        {"pressed, held, released", "d32 | | u32 |", 32, {{true, true}, {true, false}, {false, false}}},
        {"tapped between ticks: hit, not down", "d32 u32 | |", 32, {{false, true}, {false, false}}},
        {"let go and pressed again between ticks", "d78 | u78 d78 |", 78, {{true, true}, {true, true}}},
        {"auto-repeat gives no new hit", "d32 | d32 | d32 |", 32, {{true, true}, {true, false}, {true, false}}},
        {"codes past the map and below 0", "d32 |", 400, {{false, false}}},
        {"negative code", "d32 |", -1, {{false, false}}},
    };
    for (const auto& c : cases) {
        Key key;
        std::vector<std::pair<bool, bool>> seen;
        std::string word;
        // The added blank ends the last word; without it a final | would never be handled.
        std::string script = std::string(c.script) + " ";
        for (char ch : script) {
            if (ch != ' ') {
                word += ch;
                continue;
            }
            if (word == "|") {
                // The snapshot has to be taken before the queries, which answer for the tick just
                // begun. In "d32 u32 |" the key is already up by then, so it is a hit but not
                // down.
                key.cycle();
                seen.emplace_back(key.isDown(c.code), key.isHit(c.code));
            } else if (!word.empty()) {
                // Drops the leading letter, so d32 gives code 32.
                const int code = std::stoi(word.substr(1));
                if (word[0] == 'd') key.HandleKeyDown(code);
                else key.HandleKeyUp(code);
            }
            word.clear();
        }
        EXPECT_EQ(seen, c.downHitPerTick) << c.what;
    }
}

TEST(Key, PressesOfATickAreKeptInOrderAndCountedAndAHandlerCanUseOneUp) {
    Key key;
    // Each key is released before the next is pressed, so the order kept is that of the presses
    // and not of keys held together.
    for (int code : {86, 69, 78}) {
        key.HandleKeyDown(code);
        key.HandleKeyUp(code);
    }
    key.HandleKeyDown(78);
    key.HandleKeyUp(78);
    // Twenty key-down events, but ten presses: the second of each pair arrives while the key is
    // still held.
    for (int n = 0; n < 10; ++n) {
        key.HandleKeyDown(Key::BACKSPACE);
        key.HandleKeyDown(Key::BACKSPACE);  // auto-repeat while held: not another press
        key.HandleKeyUp(Key::BACKSPACE);
    }
    key.cycle();
    // Fourteen presses are stored in all; the first four are the letters.
    std::vector<int> typed(key.presses().begin(), key.presses().begin() + 4);
    EXPECT_EQ(typed, (std::vector<int>{86, 69, 78, 78}));
    EXPECT_EQ(key.hitCount(78), 2);
    EXPECT_EQ(key.hitCount(Key::BACKSPACE), 10);
    // Removes both hits of this key for the current tick and leaves the other keys alone.
    key.consume(78);
    EXPECT_FALSE(key.isHit(78)) << "used up by the first handler";
    EXPECT_EQ(key.hitCount(78), 0);
    EXPECT_TRUE(key.isHit(86));
    key.cycle();
    EXPECT_TRUE(key.presses().empty());
    EXPECT_FALSE(key.isHit(86)) << "a press is a hit in one tick only";
}

TEST(Key, AnyHitSeesOnlyNewPresses) {
    Key key;
    key.HandleKeyDown(70);
    key.cycle();
    EXPECT_TRUE(key.anyHit());
    key.cycle();
    EXPECT_FALSE(key.anyHit());
    key.HandleKeyUp(70);
    key.cycle();
    EXPECT_FALSE(key.anyHit()) << "a release is not a hit";
}

TEST(InputManager, MakingOneReplacesTheKeyboardAndTheMouse) {
    // The static keyboard is usable before this test makes a manager. The key is left down so that
    // a keyboard carried over would give itself away.
    InputManager::keyboard->HandleKeyDown(65);
    const auto oldKeyboard = InputManager::keyboard;
    const auto oldMouse = InputManager::mouse;
    auto manager = InputManager::create();
    EXPECT_NE(InputManager::keyboard, oldKeyboard);
    EXPECT_NE(InputManager::mouse, oldMouse);
    // Key state is read from the snapshot, so a cycle is needed before the query means anything.
    InputManager::keyboard->cycle();
    EXPECT_FALSE(InputManager::keyboard->isDown(65));
    // Ends with a reset, so the keyboard and mouse made here do not stay for later tests.
    InputManager::reset();
}

class MouseTest : public ::testing::Test {
protected:
    kernel_test::KernelWorld world;
    qor::tools::Mouse mouse;
    void SetUp() override {
        // The mouse is a plain member, so construct is called by hand before it is given the scene
        // whose ticks it counts.
        mouse.construct();
        mouse.setScene(world.scene);
    }
    // The mouse cycles before the scene counts its tick, so what was recorded since the last tick
    // becomes visible now.
    void tick() {
        mouse.cycle();
        world.scene->update();
    }
};

TEST_F(MouseTest, APressIsAClickForExactlyOneTickAndStartsADrag) {
    mouse.handleMouseDown();
    mouse.handleMouseClick(100, 50);
    tick();
    EXPECT_TRUE(mouse.getClick());
    EXPECT_TRUE(mouse.down);
    EXPECT_TRUE(mouse.mouseDragging);
    EXPECT_TRUE(mouse.mouseDragDelta->isZero());
    EXPECT_TRUE(mouse.mouseDragStart->equals(*mouse.mouseDragEnd));
    EXPECT_EQ(mouse.x, 100);
    // The delta is the movement of one tick and stays 3, while the distance from start to end
    // grows: 3, 6, 9.
    for (int step = 1; step <= 3; ++step) {
        mouse.handleMouseMove(100 + 3 * step, 50);
        tick();
        EXPECT_FALSE(mouse.getClick());
        EXPECT_TRUE(mouse.mouseDragDelta->equals(qor::tools::Point(3, 0)));
        EXPECT_EQ(mouse.mouseDragEnd->x - mouse.mouseDragStart->x, 3 * step);
    }
    mouse.handleMouseUp();
    tick();
    EXPECT_FALSE(mouse.mouseDragging);
    // The end of a drag is reported for a single tick, and the second tick below clears it.
    EXPECT_TRUE(mouse.mouseDragged);
    tick();
    EXPECT_FALSE(mouse.mouseDragged);
}

TEST_F(MouseTest, TheWheelStepIsReportedReversedForOneTickAndTheLastOneWins) {
    // Two steps before one tick are not added up: the result is -3, not -5.
    mouse.handleMouseWheel(2);
    mouse.handleMouseWheel(3);
    tick();
    EXPECT_EQ(mouse.getMouseWheel(), -3);
    tick();
    EXPECT_EQ(mouse.getMouseWheel(), 0);
}

TEST_F(MouseTest, ANewSceneHasNoRecentClickAndNoWheelStep) {
    // Click and wheel are recorded against the old scene, then the scene changes before any tick.
    // The new scene starts its own tick count, and a stale stamp must not look recent even with a
    // span of 100.
    mouse.handleMouseClick(1, 1);
    mouse.handleMouseWheel(1);
    auto next = qor::game::Scene::create();
    EXPECT_EQ(mouse.setScene(next), next);
    for (int ticks = 0; ticks < 4; ++ticks) {
        EXPECT_FALSE(mouse.getClick());
        EXPECT_EQ(mouse.getMouseWheel(), 0);
        for (int n : {0, 1, 2, 5, 100}) EXPECT_FALSE(mouse.recentClick(n)) << ticks << " " << n;
        next->update();
    }
}

TEST_F(MouseTest, RecentClickCoversTheTicksFromTheClickOn) {
    // At tick 3 the click is 3 - 1 = 2 ticks old; a span of 3 covers it and a span of 2 does not,
    // so the age must be below the span. Before the first update the age is 0 - 1 = -1, which is
    // why even a span of 0 matches.
    mouse.handleMouseClick(1, 1);  // stamped for tick 1
    EXPECT_TRUE(mouse.recentClick(0)) << "between the press and the next update";
    tick();
    tick();
    tick();  // tick 3
    EXPECT_TRUE(mouse.recentClick(3));
    EXPECT_FALSE(mouse.recentClick(2));
}

TEST_F(MouseTest, WindowPixelsBecomeGameUnits) {
    // Twice the 960 by 600 game area, so pixels are halved and the fraction dropped: 101 becomes
    // 50 and 51 becomes 25.
    qor::Config::devicePixelWidth = 1920;
    qor::Config::devicePixelHeight = 1200;
    mouse.handleMouseClick(101, 51);
    EXPECT_EQ(mouse.x, 50);
    EXPECT_EQ(mouse.y, 25);
    qor::Config::devicePixelWidth = 0;  // before the window exists: taken as they are
    mouse.handleMouseMove(7, 9);
    EXPECT_EQ(mouse.x, 7);
}

// The host on the headless platform: events injected as the window would send them.
class FlashBoxTest : public ::testing::Test {
protected:
    // Declared before the box, so the world is set up first and destroyed last.
    kernel_test::KernelWorld world{960, 600};
    std::shared_ptr<qor::FlashBox> box;
    void SetUp() override {
        box = qor::FlashBox::create(960, 600);
        box->pushScene(qor::game::Scene::create());
    }
    void TearDown() override {
        // The engine's statics are reset while the box still exists; the fixture's own reference
        // goes after that.
        kernel_test::resetEngine();
        box = nullptr;
    }
    static void advance(int timerEvents) {
        // The limit is an absolute count, so the events already handled are added. Setting it to 0
        // afterwards removes the limit for later runs.
        platform::Lib::stopAfterTimerEvents(platform::Lib::timerEvents() + timerEvents);
        platform::Lib::run();
        platform::Lib::stopAfterTimerEvents(0);
    }
    static platform::Event mouseEvent(const char* type, double x, double y, int touch = 0) {
        platform::Event e(type);
        e.localX = x;
        e.localY = y;
        e.touchPointID = touch;
        return e;
    }
};

TEST_F(FlashBoxTest, TheTimerDrivesOneTickPerEventAndKeysReachTheKeyboard) {
    EXPECT_TRUE(box->active);
    EXPECT_EQ(qor::Machine::singleton, box);
    // This static is a weak pointer and does not keep the box alive.
    EXPECT_EQ(qor::FlashBox::fb.lock(), box);
    platform::Event down(platform::Event::KEY_DOWN);
    down.keyCode = 80;
    // The press is delivered before the three ticks, so it was a hit in the first; by the third
    // the key is merely held.
    platform::Lib::injectEvent(down);
    advance(3);
    EXPECT_EQ(box->internalTicks, 3);
    EXPECT_TRUE(InputManager::keyboard->isDown(80));
    EXPECT_FALSE(InputManager::keyboard->isHit(80));
}

TEST_F(FlashBoxTest, PointerEventsReachTheMouseTruncated) {
    // Truncation goes towards zero: 10.9 becomes 10 and -0.5 becomes 0, where rounding down would
    // give -1.
    platform::Lib::injectEvent(mouseEvent(platform::Event::MOUSE_DOWN, 10.9, -0.5));
    platform::Lib::pump();
    EXPECT_TRUE(InputManager::mouse->down);
    EXPECT_EQ(InputManager::mouse->x, 10);
    EXPECT_EQ(InputManager::mouse->y, 0);
    // A click is stamped for the tick to come, since the current one has already been counted.
    EXPECT_EQ(InputManager::mouse->lastClick, qor::Machine::currentScene->ticks + 1);
    platform::Event wheel(platform::Event::MOUSE_WHEEL);
    wheel.delta = 4;
    platform::Lib::injectEvent(wheel);
    platform::Lib::injectEvent(mouseEvent(platform::Event::MOUSE_UP, 10, 0));
    platform::Lib::pump();
    EXPECT_FALSE(InputManager::mouse->down);
    // No tick has run since the wheel event, so this is the raw step; the sign is reversed only in
    // what getMouseWheel returns.
    EXPECT_EQ(InputManager::mouse->mouseWheel, 4);
}

TEST_F(FlashBoxTest, TouchPointsAreFollowedUntilTheLastOneEnds) {
    box->onTouchBegin(mouseEvent("touchBegin", 10, 10, 1));
    box->onTouchBegin(mouseEvent("touchBegin", 20, 20, 2));
    box->onTouchMove(mouseEvent("touchMove", 15, 15, 1));
    ASSERT_EQ(box->touches.size(), 2u);
    EXPECT_EQ(box->touches[0].localX, 15);  // replaced in place
    // One finger is still down, so the mouse stays pressed, and the next cycle moves it to the
    // remaining point at 20.
    box->onTouchEnd(mouseEvent("touchEnd", 15, 15, 1));
    EXPECT_TRUE(InputManager::mouse->down);
    box->internalCycle();
    EXPECT_EQ(InputManager::mouse->x, 20);
    // An end for an unknown id must not disturb the list or release the mouse.
    box->onTouchEnd(mouseEvent("touchEnd", 0, 0, 7));  // no such point
    box->onTouchEnd(mouseEvent("touchEnd", 20, 20, 2));
    EXPECT_FALSE(InputManager::mouse->down);
}

TEST_F(FlashBoxTest, TheMouseDownActionRunsOnAPressInItsTickOrTheNext) {
    // The action may run in the tick it was set or in the following one. With a delay of 2 it is
    // too late: the press does not run it, and it stays set.
    for (int delay : {0, 1, 2}) {
        int runs = 0;
        box->internalTicks = 500;
        qor::FlashBox::setMouseDownCallback([&] { ++runs; });
        box->internalTicks = 500 + delay;
        // Two presses in a row: the first runs the action and clears it, so the count stops at 1.
        box->onMouseDown(mouseEvent(platform::Event::MOUSE_DOWN, 1, 1));
        box->onMouseDown(mouseEvent(platform::Event::MOUSE_DOWN, 1, 1));
        EXPECT_EQ(runs, delay < 2 ? 1 : 0) << delay;
        EXPECT_EQ(static_cast<bool>(box->mouseDownCallback), delay >= 2) << delay;
        // After a delay of 2 the action is still set and refers to this round's local counter, so
        // it is dropped before that goes out of scope.
        box->mouseDownCallback = nullptr;
    }
}

}  // namespace
