#pragma once
// A captain: anyone who owns ships and money and can be met, fought, bribed or played. Every
// ship on the galaxy map carries one, every battle has one as the enemy, the story's battles
// make named ones, and the player's record extends it. Captains are built in code, not read
// from a data file; only the player's is saved, inside its profile.
//
// A captain made before the world exists (a profile read at start-up) stops after its texts:
// no portrait, fleet, stores or cargo until the reading or the game's start fills them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::flash::display {
class Image;
}
namespace definitions::commodity {
class CommodityDefinition;
}
namespace definitions::factions {
class FactionDefinition;
}
namespace definitions::item {
class ItemDefinition;
}
namespace definitions::ship {
class ShipDefinition;
}

namespace definitions::character {

class CharacterDefinition : public core::Object {
public:
    CORE_CLASS(CharacterDefinition, "definitions.character.CharacterDefinition", core::Object)

    using ItemPtr = std::shared_ptr<item::ItemDefinition>;
    using ShipPtr = std::shared_ptr<ship::ShipDefinition>;
    using CommodityPtr = std::shared_ptr<commodity::CommodityDefinition>;

    // The portrait kinds a captain's face and name are drawn from.
    static constexpr const char* PORTRAIT_KINDS[] = {"alien",  "bounty_hunter", "fringer", "noble",
                                                     "old_man", "priest",       "soldier", "young_man"};
    // Draws of a face before a captain settles for the player's own.
    static constexpr int MAX_PORTRAIT_DRAWS = 100;

    static std::shared_ptr<CharacterDefinition> create();
    void construct();

    std::vector<ItemPtr> items;              // the stores: owned, not fitted
    int money = 0;                           // changed through setMoney
    std::vector<ShipPtr> ships;              // the first is the ship flown
    std::vector<CommodityPtr> commodities;   // cargo
    std::string portraitName;                // picture name without ".png"
    std::string name;
    std::shared_ptr<factions::FactionDefinition> faction;  // one of the world's records, not owned
    int targetShipLevel = 0;                 // the level the fleet is generated for
    // Closing texts of a battle against this captain; empty means the battle's own.
    std::string winText;
    std::string loseText;
    std::string fleeText;
    std::string enemyFleeText;
    bool pacified = false;                   // no longer treats the player as an enemy
    int pacifiedTicks = 0;                   // contacts with the player ignored meanwhile

    // Story captains whose hull is fixed, by name: the ship file position of the hull.
    static std::shared_ptr<std::map<std::string, int>> setNames;

    virtual std::shared_ptr<qor::flash::display::Image> getPortrait();
    // Any amount, negative too; the running player's heads-up display shows the change.
    virtual int setMoney(int value);
    // Every gain and payment goes this way: the balance moves by the change, held within the
    // 32-bit range instead of wrapping round to the other sign.
    int changeMoney(std::int64_t change);
    virtual void createSetNames();
    // A blockade's fleet for the level.
    virtual void redoOccupationShips();
    // The fleet the captain's name and level call for; the old fleet is dropped.
    virtual void redoShip();

    static void reset();

    // Shows a change of the player's money on screen. The floor that draws the player's cash
    // gives it once at start-up (init::Main); without it a change shows nowhere.
    using CashChangeShow = void (*)(int change);
    static void setCashChangeShow(CashChangeShow show);

private:
    void drawPortrait();
    void showCashChange(int change) const;
    // A story captain whose hull and gear are both fixed; false for any other name.
    bool fitFixedShip();
};

}  // namespace definitions::character
