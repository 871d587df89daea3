// Every test of the game's own code runs with the scenes' answers to the quest stages given,
// as the game's start-up gives them before the first scene.

#include <gtest/gtest.h>

#include "init/Main.h"

namespace {

class QuestScenesGiven : public testing::Environment {
    void SetUp() override { init::Main::installQuestScenes(); }
};

// gtest owns the environment and sets it up once, before the first test.
[[maybe_unused]] testing::Environment* const questScenesGiven = testing::AddGlobalTestEnvironment(new QuestScenesGiven);

}  // namespace
