/*
 * Exercises the loop, scripted and injected input, screenshots and screen settings without a
 * display. The loop tests share one pattern: start a 10 ms timer, tell Lib after how many timer
 * events to stop, call run(), then compare what the timer's action recorded. Lib's state is static
 * and carries over from one run() to the next inside a test, the clock included. The text field
 * test needs no loop: it hands events straight to injectEvent().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

#include "core/Trace.h"
#include "platform/BitmapData.h"
#include "platform/Capabilities.h"
#include "platform/InputScript.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timer.h"
#include "support/HeadlessPlatform.h"

using platform::Event;
using platform::Lib;

namespace {

class LibTest : public ::testing::Test {
protected:
    support::HeadlessPlatform platform{32, 20};
};

}  // namespace

TEST_F(LibTest, HeadlessClockAdvancesOneTimerPeriodPerTimerEvent) {
    auto timer = platform::Timer::create(10);
    std::vector<int> seen;
    timer->run = [&] { seen.push_back(Lib::getTimer()); };
    timer->start();
    Lib::stopAfterTimerEvents(4);
    Lib::run();
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(Lib::timerEvents(), 4);

    // exit() from a timer action ends the loop after that action.
    Lib::stopAfterTimerEvents(0);
    // The timer was not stopped and the clock goes on from 40, so its next events come at 50 and
    // 60. A stop count of 0 sets no end, so it is exit() at the sixth entry that lets run()
    // return.
    timer->run = [&] {
        seen.push_back(Lib::getTimer());
        if (seen.size() == 6) Lib::exit();
    };
    Lib::run();
    EXPECT_EQ(seen.back(), 60);
    EXPECT_FALSE(Lib::running());
}

TEST_F(LibTest, AHeadlessRunOfFixedLengthDrawsOnlyItsLastFrame) {
    auto timer = platform::Timer::create(10);
    std::vector<bool> drawn;
    timer->run = [&] { drawn.push_back(Lib::drawsFrames()); };
    timer->start();
    Lib::stopAfterTimerEvents(3);
    Lib::run();
    EXPECT_EQ(drawn, (std::vector<bool>{false, false, true}));
    Lib::stopAfterTimerEvents(0);
    EXPECT_TRUE(Lib::drawsFrames()) << "a run without an end draws every frame";
}

TEST_F(LibTest, ScriptedInputReachesTheStageJustBeforeItsTimerEvent) {
    std::vector<std::string> log;
    auto stage = Lib::stage();
    for (const char* type : {Event::KEY_DOWN, Event::KEY_UP, Event::MOUSE_DOWN, Event::MOUSE_MOVE, Event::MOUSE_WHEEL}) {
        stage->addEventListener(type, [&log](const Event& e) {
            log.push_back(e.type + " " + std::to_string(e.keyCode) + " " + std::to_string(e.localX) + " " +
                          std::to_string(e.delta));
        });
    }
    auto timer = platform::Timer::create(10);
    // timerEvents() already counts the event being handled: the first action logs 1, not 0.
    timer->run = [&] { log.push_back("tick " + std::to_string(Lib::timerEvents())); };
    timer->start();
    // The wheel line stands last but belongs to tick 1, so it is expected first: the tick decides,
    // not the line's place. The two lines of tick 2 keep their order.
    Lib::setInputScript(platform::InputScript::parse("2 keydown 65\n2 mousedown 10.5 4\n3 keyup 65\n1 wheel -2\n"));
    Lib::stopAfterTimerEvents(3);
    Lib::run();
    const std::vector<std::string> expected{
        "mouseWheel 0 0.000000 -2", "tick 1",
        "keyDown 65 0.000000 0", "mouseDown 0 10.500000 0", "tick 2",
        "keyUp 65 0.000000 0", "tick 3"};
    EXPECT_EQ(log, expected);
}

// A script's "shot" draws its tick's frame, though the run draws only its last, and writes it
// into the shot folder; the stage never sees it.
TEST_F(LibTest, AScriptShotDrawsAndWritesItsTicksFrame) {
    const auto folder = std::filesystem::path(testing::TempDir()) / ("shots-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    int heard = 0;
    // The script's own type is listened for too, so a shot passed on to the stage would be
    // counted.
    for (const char* type : {Event::KEY_DOWN, Event::MOUSE_DOWN, platform::InputScript::SHOT})
        Lib::stage()->addEventListener(type, [&heard](const Event&) { ++heard; });
    auto timer = platform::Timer::create(10);
    std::vector<bool> drawn;
    timer->run = [&] { drawn.push_back(Lib::drawsFrames()); };
    timer->start();
    Lib::setShotFolder(folder.string());
    // Tick 2 of 4 is drawn for the shot and tick 4 as the last; the word after shot names the PNG.
    Lib::setInputScript(platform::InputScript::parse("2 shot second\n"));
    Lib::stopAfterTimerEvents(4);
    Lib::run();
    EXPECT_EQ(drawn, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(std::filesystem::exists(folder / "second.png"));
    EXPECT_EQ(heard, 0);
    std::filesystem::remove_all(folder);
}

TEST_F(LibTest, TypedTextGoesToTheTopmostVisibleFieldOnTheRoot) {
    auto below = platform::TextField::create();
    auto field = platform::TextField::create();
    auto root = Lib::current();
    root->addChild(below);
    root->addChild(field);
    // The limit counts characters, not bytes: the five kept here take six bytes.
    field->maxChars = 5;
    Event typed(platform::InputScript::TEXT_INPUT);
    typed.text = "h\xC3\xA9llo!";  // six characters, one of two bytes
    Lib::injectEvent(typed);
    EXPECT_EQ(field->text, "h\xC3\xA9llo");
    Event back(Event::KEY_DOWN);
    // Key code 8 is backspace. Three presses take o, l and l; the fourth takes both bytes of the
    // accented letter at once, so no half character is left.
    back.keyCode = 8;
    Lib::injectEvent(back);
    Lib::injectEvent(back);
    Lib::injectEvent(back);
    EXPECT_EQ(field->text, "h\xC3\xA9");
    Lib::injectEvent(back);
    EXPECT_EQ(field->text, "h");
    // Hidden, the field is passed over though it is still on top; the one below has no limit set
    // and takes all six characters.
    field->visible = false;
    Lib::injectEvent(typed);
    EXPECT_EQ(field->text, "h");
    EXPECT_EQ(below->text, "h\xC3\xA9llo!");
    EXPECT_EQ(below->stage(), Lib::stage());
    // With one field hidden and the other off the root, the removed field must not receive the
    // text typed next.
    root->removeChild(below);
    EXPECT_EQ(root->getChildIndex(below), -1);
    EXPECT_EQ(below->stage(), nullptr);
    Lib::injectEvent(typed);
    EXPECT_EQ(below->text, "h\xC3\xA9llo!");
}

TEST_F(LibTest, ScreenshotIsAWindowSizedPng) {
    const std::string path = testing::TempDir() + "frame-" + std::to_string(getpid()) + ".png";
    Lib::current()->graphics().clear();
    ASSERT_TRUE(Lib::saveScreenshot(path)) << Lib::lastError();
    auto shot = platform::BitmapData::load(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 32);
    EXPECT_EQ(shot->height(), 20);
    std::filesystem::remove(path);
    EXPECT_FALSE(Lib::saveScreenshot("/no/such/folder/x.png"));
    EXPECT_NE(Lib::lastError().find("/no/such/folder/x.png"), std::string::npos);
}

TEST_F(LibTest, HeadlessScreenIsVirtualAndOnlyWebAddressesOpen) {
    EXPECT_EQ(platform::Capabilities::screenResolutionX(), 1280);
    EXPECT_EQ(platform::Capabilities::screenResolutionY(), 800);
    // Both numbers are kept as given: the fraction is not rounded, and the height of 0 does not
    // fall back to 800.
    platform::Capabilities::setScreenResolution(3440.5, 0);  // a chosen screen wins
    EXPECT_EQ(platform::Capabilities::screenResolutionX(), 3440.5);
    EXPECT_EQ(platform::Capabilities::screenResolutionY(), 0);
    platform::Capabilities::reset();
    EXPECT_EQ(platform::Capabilities::screenResolutionX(), 1280);
    core::TraceCapture quiet;
    // Starting with http is not enough: a blank or a line break inside the address is refused too,
    // as are other schemes and text that looks like a command-line option.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "http://a b", "http://x\n-y", ""})
        EXPECT_FALSE(Lib::openURL(url)) << url;
}
