#pragma once
// What the campaign run reports: one line per stage of a quest reached, the tick of the
// first contact with a hostile ship, the battles won, lost and fled, the money over time,
// and how the run ended. It reads the running captain's record once a tick; the captain's
// own decisions add the lines only it can know (why it is stuck).

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace definitions::character {
class PlayerDefinition;
}

namespace campaign {

class Journal {
public:
    struct Stage {
        int tick = 0;
        std::string quest;  // the quest's name
        std::string stage;  // the stage's name in the quest file
        int index = 0, count = 0;
        bool side = false;
    };

    // A battle the captain entered: when, and how it ended ("won", "lost", "fled"; empty
    // while it runs, or when it ended otherwise).
    struct Battle {
        int begun = 0;
        int ended = -1;
        std::string outcome;
    };

    explicit Journal(std::FILE* out) : out_(out) {}

    // Once a tick, with the captain playing now (none in the menus).
    void watch(int tick, const definitions::character::PlayerDefinition* player);
    // The first time a hostile ship meets the captain on the map.
    void hostileContact(int tick, const std::string& who);
    void note(int tick, const std::string& line);
    // The captain entered a battle (its screen is up).
    void battleBegun(int tick);

    bool finished() const { return finishedTick_ >= 0; }
    int finishedTick() const { return finishedTick_; }
    int firstContactTick() const { return firstContact_; }
    const std::vector<Stage>& stages() const { return stages_; }
    int sideQuestsFinished() const { return sideFinished_; }
    int battlesWon() const { return won_; }
    int battlesLost() const { return lost_; }
    int battlesFled() const { return fled_; }
    const std::vector<std::pair<int, int>>& money() const { return money_; }
    const std::vector<Battle>& battles() const { return battles_; }
    // Escape pods the captain has flown, and the ticks at which he flew a hull again.
    int pods() const { return pods_; }
    const std::vector<int>& afloatAgain() const { return afloat_; }
    // The last stage reached by the main quest, for the line that says where a run stopped.
    std::string lastStage() const;

    static constexpr int MONEY_PERIOD = 10000;

private:
    void watchQuests(int tick, const definitions::character::PlayerDefinition& player);
    // The names the quest files give a quest's stages, by template number (read once).
    const std::vector<std::string>& stageNames(int templateNumber);
    std::map<int, std::vector<std::string>> names_;
    void watchBattles(int tick, const definitions::character::PlayerDefinition& player);
    void watchHull(int tick, const definitions::character::PlayerDefinition& player);

    std::FILE* out_;
    std::vector<Stage> stages_;
    std::map<int, int> seen_;  // quest template number -> last stage reported
    std::vector<int> finishedSeen_;
    int finishedTick_ = -1;
    int firstContact_ = -1;
    int sideFinished_ = 0;
    int won_ = 0, lost_ = 0, fled_ = 0;
    std::vector<std::pair<int, int>> money_;  // tick, money
    std::vector<Battle> battles_;
    bool inPod_ = false;
    int pods_ = 0;
    std::vector<int> afloat_;
};

}  // namespace campaign
