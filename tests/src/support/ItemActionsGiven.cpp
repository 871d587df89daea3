// Every test of the game's own code runs with the items' actions given, as the game's start-up
// gives them before the first scene: the battle parts the items build, the devices' acts and
// the scene questions they ask; and with the views of the scenes, panels and encounters
// that the prompts and panels below them are given.

#include <gtest/gtest.h>

#include "init/Main.h"

namespace {

class ItemActionsGiven : public testing::Environment {
    void SetUp() override {
        init::Main::installItemActions();
        init::Main::installSceneViews();
    }
};

// gtest owns the environment and sets it up once, before the first test.
[[maybe_unused]] testing::Environment* const given = testing::AddGlobalTestEnvironment(new ItemActionsGiven);

}  // namespace
