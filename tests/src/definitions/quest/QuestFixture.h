#pragma once
// The quest tests' ground: a running world, and the quest files of tests/fixtures/quests/
// (or texts given by a test) as the only data the quest table is read from.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "src/support/RunningWorld.h"
#include "support/DataFolder.h"

namespace quest_test {

inline std::string fixture(const std::string& name) {
    std::ifstream in(std::string(VELLUMAR_FIXTURES) + "/quests/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class QuestFixture : public ::testing::Test {
protected:
    support::DataFolder data;
    std::shared_ptr<base::WorldData> world = support::runningWorld();
    definitions::character::PlayerDefinition& player = *world->player;

    // The table read from the fixture files, or from the texts given.
    void loadQuests(const std::string& story = fixture("quests_derader.dat"),
                    const std::string& side = fixture("quests_galili.dat")) {
        data.write("quests_derader.dat", story);
        data.write("quests_galili.dat", side);
        definitions::quest::QuestDefinition::reset();
        definitions::quest::QuestDefinition::getSingleton();
    }
};

}  // namespace quest_test
