#pragma once
// Everything fitted to a ship or carried on its bridge: engines and guns, special-weapon bays
// and the consumable bridge devices. One class serves two roles: the templates, one per
// record of "items.dat", loaded once and kept in file order in `allDefinitions`; and the
// owned copies (the player's items, ship gear, shop stock, loot), which name their template
// by `templateNumber`, save only their saved fields and take everything else back from
// the template through setupImages.
//
// Each class names its data properties, its stats, by field name (getStats): the loader
// reads exactly those from a record, the shops label them (humanStatName) and the battle
// part built for the item reads them while a battle runs.

#include <memory>
#include <string>
#include <vector>

#include "definitions/TradeableDefinition.h"

namespace definitions {
class SceneImage;
}

namespace qor::game {
class Entity;
}

namespace definitions::item {

class ItemDefinition : public TradeableDefinition {
public:
    CORE_CLASS(ItemDefinition, "definitions.item.ItemDefinition", TradeableDefinition)

    using Ptr = std::shared_ptr<ItemDefinition>;
    using ImagePtr = std::shared_ptr<qor::flash::display::Image>;
    using List = std::vector<Ptr>;

    static Ptr create();
    void construct();

    int templateNumber = 0;   // the template's position in allDefinitions; a copy keeps it
    int imageVariation = 0;   // saved and copied with the item
    ImagePtr im;
    std::vector<std::shared_ptr<definitions::SceneImage>> images;  // the template's further pictures
    int spawnLevel = 0;       // weaponsLevel / 2 on a template: how gear generation weighs it
    int weaponsLevel = 0;     // the item's level (a stat of guns and bays)
    std::string iconOverride; // a picture to show as the icon instead of im (bays)
    int level = 0;            // level of an owned copy; picks a bridge device's picture
    double attribute = 0;     // a bridge device's strength
    std::string imName;       // the name of im
    bool deprecated = false;  // not offered for sale
    std::string weaponSprite; // the picture of the item's munition
    int quantity = 0;         // uses left of a bridge device
    std::string description;

    // The templates in file order; none until load has run.
    static std::shared_ptr<List> allDefinitions;

    ImagePtr getImage() override { return im; }

    virtual std::string toolTip();
    virtual ImagePtr getIcon();
    virtual std::vector<std::string> getStats() const { return {}; }
    // getStats and "weaponSprite", which every item reads from its record.
    virtual std::vector<std::string> getAllStats() const;
    virtual std::string humanStatName(const std::string& stat) const;
    // The stat's value as the shops show it: a recharge in seconds with its unit, the others
    // as they are stored.
    std::string humanStatValue(const std::string& stat) const;
    // A new battle part reading this item, as the battle builds one for the item's class
    // (ItemActions), or none for an item that builds no part.
    std::shared_ptr<qor::game::Entity> getShipPart();
    // Refills this copy from its template: pictures, name, price and every stat.
    virtual void setupImages();
    // A new item of this class carrying this one's saved fields, as qor::tools::Reflection
    // copies it. The saved fields of items are all numbers, flags and texts, so they are set
    // directly, without writing them out and reading them back: a fleet copies dozens.
    Ptr copy() const;

    // Fills allDefinitions from "items.dat".
    static void load();
    static double transformWeaponsLevel(double level) { return level; }
    // A new copy of any template, drawn uniformly (deprecated ones too), at level 0.
    static Ptr generateRandomItem();
    // The template at that position, or none.
    static Ptr getTemplate(int position);
    // The world tick count, which items keep their timing in; 0 while there is no world.
    static int worldTicks();

protected:
    // Takes from a template of this class what a copy does not save.
    virtual void refillFrom(const ItemDefinition& t);
};

}  // namespace definitions::item
