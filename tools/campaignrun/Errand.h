#pragma once
// What the captain is out to do next, read from the stage the tracker shows: where to go
// and what to do there. A place is a dock number (system block of 1000 and index).

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qor::game {
class Entity;
}

namespace campaign {

struct Errand {
    enum class Kind {
        None,      // nothing asked (no quest, or the stage runs by itself)
        Land,      // land at the dock
        Bar,       // open the bar at the dock
        Talk,      // talk to a person in the bar at one of the docks
        Park,      // fly to the dock and stay there
        Roam,      // keep flying (a stage that counts flight time)
        TakeOff,   // leave port
        Money,     // hold more than `money`
        Goods,     // carry the goods
        Pay,       // land at the dock and pay what is asked
        Search,    // scan the planets named until the find
        Mine,      // mine the dock
        Touch,     // fly into a ship on the map
        Hunt,      // defeat ships of a faction
        Free,      // defeat the fleets occupying the docks
        Return,    // back to the bar of the one who gave the job
    };

    Kind kind = Kind::None;
    std::vector<int> docks;  // where, first choice first
    std::vector<std::string> people;
    int money = 0;
    std::vector<std::pair<std::string, int>> goods;  // short name, units
    int faction = -1;
    std::weak_ptr<qor::game::Entity> ship;
    std::string quest;  // the quest's name and the tracker's text, for the log
    std::string says;

    int dock() const { return docks.empty() ? -1 : docks.front(); }
    std::string describe() const;
};

}  // namespace campaign
