#pragma once
// The base of the chance encounters: a notice raised at random when the player's ship meets
// a chance ship in flight, lands at a port or searches a planet. It adds nothing to the
// notice; its static pickers decide which encounter, if any, is raised.

#include <memory>
#include <string>

#include "dialog/Notify.h"

namespace galaxy {
class NpcShipIcon;
class PlayerShipIcon;
}  // namespace galaxy
namespace qor::game {
class Scene;
}
namespace definitions {
class TradeableDefinition;
}

namespace chance {

class ChancePanelBase : public dialog::Notify {
public:
    CORE_CLASS(ChancePanelBase, "chance.ChancePanelBase", dialog::Notify)

    using Npc = std::shared_ptr<galaxy::NpcShipIcon>;
    using PlayerIcon = std::shared_ptr<galaxy::PlayerShipIcon>;
    using ScenePtr = std::shared_ptr<qor::game::Scene>;

    static constexpr int FINE_MEMORY = 6000;
    static constexpr int LANDING_MEMORY = 3000;

    static std::shared_ptr<ChancePanelBase> create();
    void construct();

    // The player's ship touched a chance ship in flight: crates, ruins and loot are found, a
    // beacon calls for trade or springs a trap, any other ship draws an encounter.
    static void createRandomly(const Npc& ship);
    // The general draw for a ship met in flight; always raises something.
    static bool _createRandomly(const Npc& ship);
    // Landing at a port (its dock-location number): true when an encounter that counts was raised.
    static bool createRandomlyOnLand(int dock);
    static bool _createRandomlyOnLand(int dock);
    // A search of a dead world or a mining run has come back.
    static void createRandomlyOnDeadPlanet(bool nothing = false, const PlayerIcon& player = nullptr,
                                           const Npc& enemy = nullptr);
    static void createRandomlyOnMiningPlanet(bool nothing = false, const PlayerIcon& player = nullptr,
                                             const Npc& enemy = nullptr);

    // The first map of a solar system on the scene stack, from the bottom, or none.
    static ScenePtr solarSystemMap();
    // The first map with a map definition on the stack, from the bottom, or none.
    static ScenePtr firstMapWithDefinition();
    // The level of a captain of that faction met here: between the map's level for the
    // faction and the player's, a third of the way.
    static int encounterLevel(int faction);
    // Books the encounter on the player's battle record: the two ships' pictures and places,
    // and the trade lanes of the system map (none without one).
    static void bookBattle(const Npc& enemy, const PlayerIcon& player, const ScenePtr& map);

protected:
    // Plays a sting: the gain or the loss sound.
    static void sting(bool positive);
    // A tradeable's name and picture, centred under the anchor at that height.
    static void showItemLine(const std::shared_ptr<definitions::TradeableDefinition>& item, qor::game::Entity& anchor,
                             double y, bool onlyWithImage = false);
    // Disables the option while the cost cannot be paid.
    void disableUnaffordable(const OptionDisplay& option, int cost);
    // The docked scene under the notice starts its take-off (once).
    void takeOff();

private:
    static void caughtDocking();
    static void panicAtPort();
    static void dropFind();
};

}  // namespace chance
