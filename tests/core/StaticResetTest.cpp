#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StaticReset.h"

namespace {

// A static as a new class would define it: its reset beside it, and no line anywhere else.
int sightings = 0;
CORE_RESET([] { sightings = 0; });

// Resets of every phase, registered here against their order, each writing its name.
std::vector<std::string>& ran() {
    static std::vector<std::string> names;
    return names;
}
CORE_RESET_PHASE(Random, [] { ran().push_back("random"); });
CORE_RESET([] { ran().push_back("statics"); });
CORE_RESET_PHASE(Configuration, [] { ran().push_back("configuration"); });
CORE_RESET_PHASE(Scenes, [] { ran().push_back("scenes"); });

TEST(StaticReset, ANewStaticIsResetByTheOneCall) {
    sightings = 3;
    core::StaticReset::runAll();
    EXPECT_EQ(sightings, 0);
}

TEST(StaticReset, PhasesRunInTheirOrderWhateverTheOrderOfRegistration) {
    ran().clear();
    core::StaticReset::runAll();
    EXPECT_EQ(ran(), (std::vector<std::string>{"scenes", "configuration", "statics", "random"}));
}

}  // namespace
