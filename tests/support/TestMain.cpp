// The main of every test program: GoogleTest's own, with the game's interfaces given once as
// its start-up gives them (init::Main::installInterfaces), and one listener added that puts the
// engine and the game back to their start before each test, by running every reset that
// their statics registered. ./test.sh runs the many short tests of a big program in shares,
// a process a share, and a test program run by hand runs them all in one: no test may see
// what an earlier one left in a static.

#include <gtest/gtest.h>

#include "init/Main.h"
#include "qor/Engine.h"

namespace {

class CleanEngine : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { qor::Engine::reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    init::Main::installInterfaces();
    testing::UnitTest::GetInstance()->listeners().Append(new CleanEngine);
    return RUN_ALL_TESTS();
}
