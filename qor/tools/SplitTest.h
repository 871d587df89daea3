#pragma once
// Named on/off switches for comparing two variants of a feature: each is drawn once at
// random and remembered in the local store under "split_" + its name.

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
    static std::shared_ptr<SplitTest> getSplitTest(const std::string& name);
    static void readySplitTests();
    static bool splitTestActive(const std::string& name);

    static std::vector<std::shared_ptr<SplitTest>> allTests;
    // Outside release builds, forces every answer: 1 false, 2 true, anything else none.
    static int lockValue;
    // Whether this is a release build; the start-up sets it from the configuration.
    static bool release;
    static void reset();  // for tests
};

}  // namespace qor::tools
