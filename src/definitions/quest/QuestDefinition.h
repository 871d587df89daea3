#pragma once
// A quest: an ordered list of stages, the current stage, a reward and the texts and dialogs
// that go with them. As a template, one per quest node of the quest files, it stays in the
// quest table for the whole run; as a running quest, a copy of its template sits in the
// player's list, is saved with the player by its own few fields, and is updated every tick
// on the map and in port while it is the last (active) one.
//
// The current stage is saved by its place and by its name (its node's name in the quest
// file), and found again by the name: a stage added to the file or taken out of it before
// the saved one leaves the captain where he was. A save that names no stage was made before
// stages were named, and counts its place over the stages of the file it was made with: a
// stage added since says so ("addedlater") and is not counted.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "definitions/quest/QuestStage.h"

namespace definitions {
class TradeableDefinition;
}
namespace qor::data {
class DataNode;
}

namespace definitions::quest {

class BarPerson;

class QuestDefinition : public core::Object {
public:
    CORE_CLASS(QuestDefinition, "definitions.quest.QuestDefinition", core::Object)

    using Ptr = std::shared_ptr<QuestDefinition>;
    using People = std::vector<std::shared_ptr<definitions::quest::BarPerson>>;

    static constexpr int MAIN_FIRST_TEMPLATE = 0;
    static constexpr int SIDE_FIRST_TEMPLATE = 100;
    static constexpr int RANDOM_FIRST_TEMPLATE = 99;
    static constexpr const char* MAIN_QUEST_FILE = "quests_derader.dat";
    static constexpr const char* MAIN_DIALOG_FILE = "dialog_derader.dat";
    static constexpr const char* SIDE_QUEST_FILE = "quests_galili.dat";
    static constexpr const char* SIDE_DIALOG_FILE = "dialog_galili.dat";

    std::string identifier;  // the quest's node name in its file
    std::string name;
    std::string description;  // "<REWARD>" stands for the reward
    int fakeReward = 0;       // shown in the bar instead of the reward when above 0
    int reward = 0;
    int experience = 0;  // read from the file; nothing uses it
    int templateNumber = 0;
    int stage = 0;
    std::vector<QuestStage::Ptr> stages;
    std::vector<std::string> stageNames;  // each stage's node name in the quest file
    std::vector<bool> stagesAddedLater;   // each stage's "addedlater": uncounted by saves naming no stage
    std::shared_ptr<definitions::quest::BarPerson> barPerson;  // who offered it; its planet is the bar's
    bool accepted = true;                        // false while only on offer
    bool mainQuest = false;
    std::string dialogFile;
    int planet = -1;  // the dock whose bar offers it (templates only)
    std::string barName;
    std::string barPortrait;  // picture name without ".png"
    std::string barOccupation;
    int acceptDialog = 0;  // dialog number counted from 1; 0 for none
    int hideBarPerson = 0;  // saved and restored; nothing reads it
    std::string branch;     // the branch taken; empty while none
    bool planetHack = false;  // from the story file: planet numbers written system-and-index
    int level = 0;            // saved and restored; nothing reads it

    // The template table, by template number; gaps hold none.
    static std::vector<Ptr> allQuests;
    static Ptr _singleton;

    virtual void doFinished();
    virtual Ptr copyForNewQuest();
    // Refills a copy from its template; false, leaving it without stages, when the
    // template is missing.
    virtual bool setup();
    virtual void loadFrom(const qor::data::DataNode& node);
    virtual bool complete() const;
    virtual std::string getDescription() const;
    virtual std::string barText();
    virtual People getBarPeople(int planetNumber);
    virtual std::shared_ptr<definitions::quest::BarPerson> getBarPerson(int planetNumber);
    virtual bool usesPlanetPod(bool mining, int planetNumber);
    virtual bool handlePlanetPod(bool mining, int planetNumber);
    virtual std::string getInstructions();
    virtual void update();
    virtual void advanceStage();
    virtual bool canAdvance() const { return true; }
    virtual std::shared_ptr<core::Object> getShopShipItem();
    virtual bool blockCommodity(const TradeableDefinition& commodity);
    virtual void init();

    // The current stage, or none when `stage` lies outside the list.
    QuestStage::Ptr currentStage() const;
    // The current stage's name, as saved: "" when `stage` lies outside the list.
    std::string stageName() const;
    // As read from a save: the stage is found by this name when the quest is set up.
    void setSavedStageName(const std::string& name);
    int stageCount() const { return static_cast<int>(stages.size()); }

    static Ptr getSingleton();
    static std::vector<Ptr> getQuestsForPlanet(int planetNumber);
    static int totalQuestCount();
    static Ptr getRandom(int planetNumber = -1);
    static Ptr getSpecific(int templateNumber);
    static Ptr getTemplate(int templateNumber);
    static void load();
    static void loadSpecificFile(const std::string& questFile, int firstTemplate, const std::string& dialogFile);
    static void reset();

private:
    // The stage of a quest read from a save, found again in the stages just set up.
    void findSavedStage();
    void updateDevelopmentKeys();
    void finishStage(QuestStage& finished);
    // What the port tells when a step ends untold: the step, its pay, and what comes next.
    static std::string stageDoneText(const QuestStage& finished, const QuestStage* next);
    Ptr copy() const;

    std::string savedStageName_;
    bool stageNamed_ = false;   // the save named its stage (saves have done so since stages were named)
    bool stageFound_ = false;   // the saved stage was found in the stages set up: `stage` holds from here on
};

}  // namespace definitions::quest
