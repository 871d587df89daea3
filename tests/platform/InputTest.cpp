/*
 * Checks the three ways a run is steered from outside: keys translated from SDL to game codes,
 * scripted events read from text, and command line options. Each test feeds literal input to a
 * static function and looks at the value returned or the exception thrown. Scripts are refused
 * with a runtime_error, options with an invalid_argument, and the tests tell the two apart. No
 * window or earlier call is needed, and the tests share no state.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/InputScript.h"
#include "platform/KeyCodes.h"
#include "platform/LaunchOptions.h"

using platform::InputScript;
using platform::KeyCodes;
using platform::LaunchOptions;

TEST(KeyCodesTest, SdlKeysMapToTheGameCodes) {
    // Letters and digits have their ASCII codes, while keypad digits and function keys run on from
    // a base: Keypad 7 is 96 + 7 = 103 and F13 is 112 + 12 = 124. Return and Keypad Enter share
    // 13, so the mapping cannot be reversed.
    const std::pair<const char*, int> cases[] = {
        {"A", 65}, {"Z", 90}, {"0", 48}, {"9", 57}, {"Return", 13}, {"Keypad Enter", 13},
        {"Backspace", 8}, {"Tab", 9}, {"Left Shift", 16}, {"Right Ctrl", 17}, {"Escape", 27},
        {"Space", 32}, {"PageUp", 33}, {"End", 35}, {"Left", 37}, {"Down", 40}, {"Delete", 46},
        {"Keypad 0", 96}, {"Keypad 7", 103}, {"Keypad *", 106}, {"Keypad +", 107}, {"Keypad -", 109},
        {"Keypad .", 110}, {"Keypad /", 111}, {"F1", 112}, {"F12", 123}, {"F13", 124}, {"F15", 126},
    };
    for (auto [name, code] : cases) {
        const int sdl = KeyCodes::sdlKeyFromName(name);
        // Zero is SDL's unknown key; stopping here keeps a misspelt name from looking like a wrong
        // mapping.
        ASSERT_NE(sdl, 0) << name;
        EXPECT_EQ(KeyCodes::fromSdl(sdl), code) << name;
    }
    // A key the game has no code for gives -1.
    EXPECT_EQ(KeyCodes::fromSdl(KeyCodes::sdlKeyFromName("Application")), -1);
}

TEST(InputScriptTest, ReadsEveryEventInTickOrder) {
    // Ten lines give eight events, as the comment line and the blank one yield none. Tick 4 is
    // written after a tick 10 event yet must come out first.
    auto script = InputScript::parse(
        "# opening\n"
        "10 keydown 32   # space\n"
        "\n"
        "4 mousemove 480 300.5\n"
        "10 keyup 32\n"
        "12 mousedown 1 2\n12 mouseup 3 4\n"
        "30 wheel -1\n"
        "31 text Captain\n"
        "32 shot market-2\n");
    const auto& e = script.entries();
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(e[0].tick, 4);
    EXPECT_EQ(e[0].event.type, "mouseMove");
    EXPECT_EQ(e[0].event.localY, 300.5);
    EXPECT_EQ(e[1].event.type, "keyDown");  // tick 10 keeps the file's order
    EXPECT_EQ(e[1].event.keyCode, 32);
    EXPECT_EQ(e[2].event.type, "keyUp");
    EXPECT_EQ(e[3].event.type, "mouseDown");
    EXPECT_EQ(e[4].event.localX, 3);
    EXPECT_EQ(e[5].event.delta, -1);
    EXPECT_EQ(e[6].event.type, InputScript::TEXT_INPUT);
    EXPECT_EQ(e[6].event.text, "Captain");
    EXPECT_EQ(e[7].event.type, InputScript::SHOT);
    EXPECT_EQ(e[7].event.text, "market-2");
}

TEST(InputScriptTest, BadLinesAreRefusedNamingTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 keydown 32\n2 jump 3\n", "line 2: unknown event \"jump\""},
        {"0 keydown 32\n", "line 1: the tick"},
        {"x keydown 32\n", "line 1: the tick"},
        {"5 keydown\n", "line 1: expected \"TICK keydown CODE\""},
        {"5 keydown 3x\n", "line 1: a key code"},
        {"# c\n5 mousedown 1\n", "line 2: expected \"TICK mousedown X Y\""},
        {"5 mousemove 1 nan\n", "line 1: a position"},
        {"5 wheel 1.5\n", "line 1: a wheel delta"},
        {"5 text two words\n", "line 1: expected \"TICK text WORD\""},
        {"7\n", "line 1: expected \"TICK EVENT ARGS\""},
        {"5 shot ../save\n", "line 1: a shot's name"},
        {"5 shot a.png\n", "line 1: a shot's name"},
        {"5 shot\n", "line 1: expected \"TICK shot NAME\""},
    };
    for (auto [text, message] : cases) {
        try {
            InputScript::parse(text);
            // This records the failure without throwing or returning, so the remaining cases still
            // run.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(InputScript::load("/no/such/script.txt"), std::runtime_error);
}

TEST(LaunchOptionsTest, ReadsTheOptionsAndRefusesBadOnes) {
    // The seed is the largest value 32 bits can hold; the list of bad options has the next one up,
    // which must be refused and not wrap round to 0.
    auto o = LaunchOptions::parse({"--headless", "--ticks", "100", "--seed", "4294967295", "--screenshot",
                                   "/tmp/a.png", "--input", "in.txt", "--data", "d", "--save-dir", "s", "--windowed"});
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.windowed);
    EXPECT_EQ(o.ticks, 100);
    EXPECT_EQ(o.seed.value(), 4294967295u);
    EXPECT_EQ(o.screenshot, "/tmp/a.png");
    EXPECT_EQ(o.input, "in.txt");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.saveDir, "s");
    EXPECT_TRUE(LaunchOptions::parse({"--help"}).help);
    // A seed left out stays empty, so it can be told from a seed of 0.
    EXPECT_FALSE(LaunchOptions::parse({}).seed.has_value());

    const std::vector<std::vector<std::string>> bad{
        {"--bogus"}, {"--ticks"}, {"--ticks", "0"}, {"--ticks", "ten"}, {"--ticks", "-5"},
        {"--seed", "4294967296"}, {"--screenshot", "shot.jpg"}, {"--data", ""}, {"headless"},
    };
    // Printing the first argument relies on no list above being empty.
    for (const auto& args : bad) EXPECT_THROW(LaunchOptions::parse(args), std::invalid_argument) << args[0];
}
