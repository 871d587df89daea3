#pragma once
// A ship hull: its name and class label, pictures, the four lists of item slots, fuel, hull
// health, cargo space, price, the spawn level that random fleets weigh it by, the piloting
// level it asks for, and its modifiers. Templates are loaded once from "ships.dat" into
// `allDefinitions`; owned copies (the player's ships, other captains', random fleets, the
// shipyard's offers) are made by copyForNewShip and remember their template by
// `templateNumber`.
//
// Every ship is an instance of one of the eleven hull classes, which fix its slot counts,
// the slot positions on the hull picture and a few behaviours; the ship file chooses the
// class per record. The hull classes set their constants before this class's construction
// runs, which sizes the slot lists by their counts and fits the default engine and guns.
//
// The static generators make the random fleets of non-player captains, distress calls and
// battles, matched to a level.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "definitions/DefinitionBase.h"

namespace qor::flash::display {
class Image;
}

namespace definitions {
class SceneImage;
}

namespace definitions::item {
class ItemDefinition;
}

namespace definitions::modifier {
class ModifierDefinition;
}

namespace definitions::ship {

class ShipDefinition : public DefinitionBase {
public:
    CORE_CLASS(ShipDefinition, "definitions.ship.ShipDefinition", DefinitionBase)

    using Ptr = std::shared_ptr<ShipDefinition>;
    using ItemPtr = std::shared_ptr<item::ItemDefinition>;
    using ItemList = std::vector<ItemPtr>;
    using Coords = std::shared_ptr<std::vector<std::vector<int>>>;       // [x, y] pairs on the hull picture
    using RealCoords = std::shared_ptr<std::vector<std::vector<double>>>;
    using ModifierList = std::vector<std::shared_ptr<modifier::ModifierDefinition>>;

    // The positions of the escort hulls in the ship file, which escorts and occupation
    // forces are drawn from.
    static constexpr std::array<int, 10> ESCORTS = {24, 16, 18, 28, 29, 30, 31, 25, 26, 27};
    // The template taken when a level is beyond every hull's spawn level.
    static constexpr int STRONGEST = 21;
    // The escape pod, which never comes out of a drawn level.
    static constexpr int ESCAPE_POD = 23;
    // The level the generators are asked for to get an escort.
    static constexpr int ESCORT_LEVEL = -1;

    static Ptr create();
    void construct();

    std::string name;
    std::string group;          // the class label the shipyard shows
    int templateNumber = 0;     // the template's position in the ship file
    std::shared_ptr<qor::flash::display::Image> im;
    std::vector<std::shared_ptr<definitions::SceneImage>> images;  // drawn over the hull
    ItemList specialWeapons;    // bays; an empty slot holds none
    ItemList weapons;           // guns
    ItemList engines;
    ItemList bridge;            // bridge devices
    Coords slotCoords;          // where each bay sits on the hull picture
    int slots = 0;              // special-weapon slots; a battle places at most this many bays
    std::vector<int> engineCoords;
    Coords cannonCoords;
    int cannonSlots = 0;
    double fuel = 0;
    double totalFuel = 0;
    double health = 0;
    double totalHealth = 0;
    double untransformedHealth = 0;  // the health as the ship file gives it
    int cargoSpace = 0;
    int price = 0;
    int spawnLevel = 0;
    int pilotingLevel = 0;      // the least piloting skill the hull asks for
    ModifierList modifiers;
    RealCoords jetGlowPositions;  // where the battle ship draws its engine glows

    // The templates in file order; none until load has run.
    static std::shared_ptr<std::vector<Ptr>> allDefinitions;

    virtual bool purchasable() const { return true; }
    // A fresh copy, full of fuel and undamaged, with its class's default items.
    virtual Ptr copyForNewShip() const;
    // Ticks a flight from battle takes before the battle ship's boosts.
    virtual int escapeSpeed() const;
    virtual double escapeChance() const;
    virtual ItemList getAllItems() const;
    // Takes its pictures from its template: pictures are not saved.
    virtual void setupImages();
    virtual int getModifiedPrice() const;
    virtual int getSlots() const { return 3; }
    virtual int getEngineCount() const { return 1; }
    virtual int getBridgeSlots() const { return 3; }
    // A secondary hull is never the main ship of a drawn level.
    virtual bool secondary() const { return false; }
    virtual std::string getSpecialAbilities() const;
    virtual int getCannonSlots() const { return cannonSlots; }
    // Fits the item into the first empty slot of its kind; false when there is none.
    virtual bool equipItem(const ItemPtr& item);
    // Empties the slot that holds this very item; false when none does.
    virtual bool unequipItem(const ItemPtr& item);
    // The ship's own slot list for the item's kind, or none.
    virtual ItemList* getArrayForItemType(const item::ItemDefinition& item);
    virtual ItemList equippedItems() const;
    // The galaxy map's picture of that ship's hull.
    virtual std::string convertDefinitionToOverlayImageName(const ShipDefinition& ship) const;
    // The price of refuelling and of a full repair.
    virtual int fuelCost() const;
    virtual int healthCost() const;
    virtual bool alwaysFlee() const { return false; }
    virtual bool shieldValid() const { return false; }

    // Fills allDefinitions from "ships.dat".
    static void load();
    static double transformHealth(double health);
    static int transformPilotingLevel(int level);
    // The template at that position, or none.
    static Ptr getTemplate(int position);

    // One ship fitted for the level (ESCORT_LEVEL: an escort), or none while there is no world.
    static Ptr generateShipForLevel(int level);
    // The main ship for the level and up to three escorts or lesser ships after it.
    static std::vector<Ptr> generateShipsForLevel(int level);
    // The fleet for the level with three to five occupation hulls in front.
    static std::vector<Ptr> generateOccupationShipsForLevel(int level);
    // Fills the ship's bays and guns with gear weighted for the level.
    static void generateWeaponsForShip(ShipDefinition& ship, int level);

protected:
    // The constants a hull class gives its ships before this class's construction runs.
    struct HullConstants {
        const char* group;
        Coords slotCoords;
        std::vector<int> engineCoords;
        Coords cannonCoords;
        int cannonSlots;
        RealCoords jetGlowPositions;
    };
    // The three steps of a hull class's construction: its constants, this class's
    // construction, its engine glows.
    void constructHull(const HullConstants& hull);

private:
    void fitDefaultItems();
};

}  // namespace definitions::ship
