// Reading the quest files: template numbers, quest keys, the stage factory and its
// conversions, planet numbers, and the dialog files read once.

#include <gtest/gtest.h>

#include "definitions/quest/DialogDefinition.h"
#include "definitions/quest/QuestStageLandOnPlanet.h"
#include "definitions/quest/QuestStageSearch.h"
#include "definitions/quest/QuestStageTakeOff.h"
#include "definitions/quest/QuestStageTalk.h"
#include "qor/data/DataFile.h"
#include "src/definitions/quest/QuestFixture.h"

using definitions::quest::DialogDefinition;
using definitions::quest::QuestDefinition;
using definitions::quest::QuestStage;

namespace {

// Loads the quest files into the template table and checks what each key and stage became.
// loadQuests writes the two files, resets the table and has it read again, so a test can reload
// with other texts. The planet number tests need no table and therefore use no fixture.
class QuestFiles : public quest_test::QuestFixture {};

}  // namespace

TEST(QuestPlanetNumbers, FixPlanetNumberReadsSystemAndIndexOnlyInTheStoryFile) {
    struct Case {
        int written;
        bool story;
        int planet;
    } cases[] = {{105, true, 1004}, {10026, true, 25}, {205, true, 2004}, {10000, true, 99999},
                 {1, false, 0},     {1026, false, 1025}, {105, false, 104}, {10026, false, 10025}};
    // In the story file 105 is system 1, planet 5, giving 1 * 1000 + 5 - 1 = 1004, and 205 gives
    // 2004. From 10001 up the rest counts from 1, so 10026 gives 25, while 10000 gives 99999.
    // Elsewhere the number just drops by one: 1026 gives 1025.
    for (const auto& c : cases)
        EXPECT_EQ(QuestStage::fixPlanetNumber(c.written, c.story), c.planet) << c.written << " story " << c.story;
}

TEST(QuestPlanetNumbers, SystemsAndGatesTowardsThem) {
    EXPECT_EQ(QuestStage::systemOf(0), 1);
    // Each system has a block of 1000 numbers: 999 is the last of system 1, and 1004 / 1000 + 1 =
    // 2.
    EXPECT_EQ(QuestStage::systemOf(999), 1);
    EXPECT_EQ(QuestStage::systemOf(1004), 2);
    EXPECT_EQ(QuestStage::systemOf(3055), 4);
    struct Case {
        int shown, target, gate;
    } cases[] = {{1, 4, 26}, {1, 2, 25}, {1, 3, 25}, {2, 3, 1026}, {2, 1, 1025},
                 {2, 4, 1025}, {3, 1, 2003}, {4, 2, 3003}, {5, 1, -1}};
    // The gate lies in the system shown, so its number is in that system's block: from 2 it is
    // 1026 towards 3 but 1025 towards 1 and 4. A system without a known gate gives -1.
    for (const auto& c : cases) EXPECT_EQ(QuestStage::gateTowards(c.shown, c.target), c.gate);
}

TEST_F(QuestFiles, TemplatesAreNumberedByFileAndPosition) {
    loadQuests();
    ASSERT_GE(QuestDefinition::allQuests.size(), 103u);
    EXPECT_EQ(QuestDefinition::allQuests[0]->identifier, "Story");
    EXPECT_EQ(QuestDefinition::allQuests[2]->name, "Three");
    // The gap between the two files is filled with null entries, so code that walks the table has
    // to test each one.
    for (int i = 3; i < 100; ++i) EXPECT_FALSE(QuestDefinition::allQuests[static_cast<std::size_t>(i)]) << i;
    const auto& scout = QuestDefinition::allQuests[102];
    ASSERT_TRUE(scout);
    EXPECT_EQ(scout->name, "Scout");
    // The side file starts at 100, so its third quest is 100 + 2.
    EXPECT_EQ(scout->templateNumber, 102);
    EXPECT_EQ(scout->dialogFile, "dialog_galili.dat");
    // Stages get the dialog file of the quest file they were read from.
    EXPECT_EQ(scout->stages[0]->dialogFile, "dialog_galili.dat");
    EXPECT_EQ(QuestDefinition::totalQuestCount(), 5) << "every quest not marked as the story";
}

TEST_F(QuestFiles, QuestKeys) {
    loadQuests();
    const auto& story = *QuestDefinition::allQuests[0];
    // The key counts by being there; its value is not looked at.
    EXPECT_TRUE(story.mainQuest) << "mainquest=0 still marks the story";
    EXPECT_TRUE(story.planetHack);
    EXPECT_EQ(story.reward, 16) << "hexadecimal";
    EXPECT_EQ(story.planet, 11) << "a quest's own planet is only counted from 1";
    EXPECT_EQ(QuestDefinition::allQuests[100]->planet, 11);
    EXPECT_EQ(QuestDefinition::allQuests[100]->barName, "Mira");
    EXPECT_FALSE(QuestDefinition::allQuests[100]->mainQuest);
    EXPECT_EQ(QuestDefinition::allQuests[1]->planet, -1) << "absent";
}

TEST_F(QuestFiles, TheStageFactoryAndItsConversions) {
    loadQuests();
    const auto& stages = QuestDefinition::allQuests[0]->stages;
    ASSERT_EQ(stages.size(), 4u);
    // The cast succeeds only if the factory chose this class for the stage.
    const auto talk = std::dynamic_pointer_cast<definitions::quest::QuestStageTalk>(stages[0]);
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->planet, "1004,25") << "each entry of a planet list fixed";
    EXPECT_EQ(talk->payment, 250) << "the leading number";
    EXPECT_EQ(talk->getInstructions(), "Ask around.");
    // An unknown kind still gives a plain stage instead of being dropped, so the stages after it
    // keep their places, as the landing at index 3 shows.
    EXPECT_EQ(stages[1]->getClass().name(), "definitions.quest.QuestStage") << "mission=Talk is no kind";
    EXPECT_EQ(stages[1]->payment, 0) << "an unknown kind reads no key";
    EXPECT_EQ(stages[2]->getClass().name(), "definitions.quest.QuestStage") << "a trailing space is no kind";
    const auto land = std::dynamic_pointer_cast<definitions::quest::QuestStageLandOnPlanet>(stages[3]);
    ASSERT_TRUE(land);
    EXPECT_EQ(land->planet, 25);
    EXPECT_EQ(land->isbranch, "rebels");
    const auto search =
        std::dynamic_pointer_cast<definitions::quest::QuestStageSearch>(QuestDefinition::allQuests[102]->stages[0]);
    ASSERT_TRUE(search);
    // The side file uses the plain rule, under which 105 becomes 104; the story rule would have
    // made it 1004.
    EXPECT_EQ(search->planet, 104);
    EXPECT_EQ(search->alternatePlanets, "11,14,") << "the empty entry after a trailing comma stays empty";
}

TEST_F(QuestFiles, MissingFilesGiveNoQuests) {
    // No quest file has been written to this test's data folder, so the table is read from
    // nothing.
    QuestDefinition::reset();
    QuestDefinition::getSingleton();
    EXPECT_TRUE(QuestDefinition::allQuests.empty());
    EXPECT_EQ(QuestDefinition::totalQuestCount(), 0);
    EXPECT_FALSE(QuestDefinition::getRandom()) << "no template at 99 or above: none, not an endless draw";
}

TEST_F(QuestFiles, GetRandomNeedsATemplateFrom99Up) {
    // With an empty side file only low numbers are filled, and a draw must come back empty-handed.
    loadQuests(quest_test::fixture("quests_derader.dat"), "");
    EXPECT_FALSE(QuestDefinition::getRandom());
    loadQuests();
    const auto drawn = QuestDefinition::getRandom(11);
    ASSERT_TRUE(drawn);
    EXPECT_GE(drawn->templateNumber, 100);
}

TEST_F(QuestFiles, EachDialogFileIsReadOnce) {
    data.write("dialog_galili.dat", "Dialog0001:\n\tStage:\n\t\ttext=Hello\n");
    const auto first = DialogDefinition::getFile("dialog_galili.dat");
    // Changed between the two reads, so a second look at the disk would show up in the result.
    data.write("dialog_galili.dat", "Changed:\n");
    const auto second = DialogDefinition::getFile("dialog_galili.dat");
    EXPECT_EQ(first, second);
    ASSERT_EQ(first->df->children.size(), 1u);
    // The first text is still the one held, not "Changed".
    EXPECT_EQ(first->df->children[0]->name, "Dialog0001");
}
