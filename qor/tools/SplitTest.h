#pragma once
// Named on/off switches for comparing two variants of a feature. Readying the tests gives
// each the value remembered in the local store under "split_" + its name, or a fresh draw
// to remember there. This build's store keeps nothing, so every readied test is off and no
// draw is made; nothing in the game creates a split test.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::tools {

class SplitTest : public core::Object {
public:
    CORE_CLASS(SplitTest, "qor.tools.SplitTest", core::Object)

    std::string name;
    bool value = false;

    // Create the tests, then ready them once, then ask; a test created later stays false.
    static std::shared_ptr<SplitTest> create(const std::string& name);
    // The first test of that name, or null.
    static std::shared_ptr<SplitTest> getSplitTest(const std::string& name);
    static void readySplitTests();
    // The value of the first test of that name, false when there is none. Outside release
    // builds (Config::release off) lockValue may force the answer.
    static bool splitTestActive(const std::string& name);

    // The values to remember after readying: "split_" + name keys, "true" or "false".
    struct Draws {
        std::vector<std::string> keys;
        std::vector<std::string> values;
    };
    // Readies the tests from the texts the store gave, one per test in creation order: ""
    // draws the value, "true" sets it, anything else (or no text) leaves it false.
    static Draws readyFrom(const std::vector<std::string>& stored);

    static std::vector<std::shared_ptr<SplitTest>> allTests;
    // Outside release builds, forces every answer: 1 false, 2 true, anything else none.
    static int lockValue;
    static void reset();  // for tests
};

}  // namespace qor::tools
