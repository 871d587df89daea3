/*
 * Turns the records of "items.dat" into templates and makes owned items from them. load passes
 * each record through readTemplate, which picks the class first, because the class decides which
 * stats are read, and then fills in names, stats and pictures. An owned item comes from copy,
 * which carries the saved fields, and setupImages then fetches the rest from the template its
 * templateNumber points at. The shared state is allDefinitions: until load has filled it,
 * getTemplate and generateRandomItem return null and setupImages changes nothing.
 */
#include "definitions/item/ItemDefinition.h"

#include <cmath>
#include <string_view>

#include "core/Number.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "definitions/DefinitionFile.h"
#include "definitions/GameWorld.h"
#include "definitions/SceneImage.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/ItemActions.h"
#include "definitions/item/Weapon.h"
#include "qor/flash/display/Image.h"
#include "qor/tools/Random.h"

namespace definitions::item {

std::shared_ptr<ItemDefinition::List> ItemDefinition::allDefinitions;
// After a reset there are no templates until load runs again.
CORE_RESET([] { ItemDefinition::allDefinitions = nullptr; });

namespace {

// The "class" values of "items.dat" and the classes they make, compared in this order.
struct ClassKey {
    std::string_view key;
    // Must equal the name in the class's CORE_CLASS, since the registry finds the class by this
    // text and the compiler cannot check it. The class must derive from ItemDefinition, or the
    // cast in makeForClassKey yields null.
    std::string_view className;
};
constexpr ClassKey kClassKeys[] = {
    {"BomberBay", "definitions.item.SpecialWeaponBomberBay"},
    {"FighterBay", "definitions.item.SpecialWeaponFighterBay"},
    {"LaserBay", "definitions.item.SpecialWeaponLaserBay"},
    {"MineBay", "definitions.item.SpecialWeaponMines"},
    {"MissileBay", "definitions.item.SpecialWeaponMissileBay"},
    {"RepairBay", "definitions.item.SpecialWeaponRepair"},
    {"EmpBay", "definitions.item.SpecialWeaponEMP"},
    {"EngineBay", "definitions.item.EngineDefinition"},
    {"ArmorLaser", "definitions.item.WeaponCannon"},
    {"AutoLaser", "definitions.item.WeaponAimableCannon"},
    {"MissilePort", "definitions.item.WeaponMissiles"},
    {"TorpedoPort", "definitions.item.WeaponTorpedo"},
    {"ArmorUp", "definitions.item.BridgeItemArmorUp"},
    {"Critical", "definitions.item.BridgeItemCritical"},
    {"Deflection", "definitions.item.BridgeItemDeflection"},
    {"Distress", "definitions.item.BridgeItemDistress"},
    {"Drain", "definitions.item.BridgeItemDrainShields"},
    {"ExtraDamage", "definitions.item.BridgeItemExtraDamage"},
    {"Fear", "definitions.item.BridgeItemFear"},
    {"FleeStop", "definitions.item.BridgeItemFleeStop"},
    {"ImprovedFighters", "definitions.item.BridgeItemImprovedFighters"},
    {"ImprovedFlee", "definitions.item.BridgeItemImprovedFlee"},
    {"ImprovedLaser", "definitions.item.BridgeItemImprovedLaser"},
    {"ImprovedMines", "definitions.item.BridgeItemImprovedMines"},
    {"ImprovedMissiles", "definitions.item.BridgeItemImprovedMissiles"},
    {"Stun", "definitions.item.BridgeItemStun"},
    {"Warp", "definitions.item.BridgeItemWarp"},
    {"Extortion", "definitions.item.BridgeItemExtortion"},
    {"Mining", "definitions.item.BridgeItemMining"},
    {"SearchPlanet", "definitions.item.BridgeItemSearchPlanet"},
    {"HyperGenerator", "definitions.item.BridgeItemHyperGenerator"},
    {"Cloak", "definitions.item.BridgeItemCloak"},
    {"EmergencyRepair", "definitions.item.BridgeItemEmergencyRepair"},
    {"FlakBay", "definitions.item.SpecialWeaponFlakBay"},
    {"Shield", "definitions.item.BridgeItemShield"},
    {"Flares", "definitions.item.BridgeItemFlares"},
    {"LaserDrone", "definitions.item.BridgeItemLaserDrone"},
    {"Tractor", "definitions.item.BridgeItemTractorBeam"},
    {"Overcharge", "definitions.item.BridgeItemOvercharge"},
    {"SmallBomb", "definitions.item.BridgeItemSmallBomb"},
    {"MediumBomb", "definitions.item.BridgeItemMediumBomb"},
    {"LargeBomb", "definitions.item.BridgeItemLargeBomb"},
};

// A new item of the class a record's "class" value names: a deprecated plain item for
// "Skip", a plain item (and a trace) for a value that names no class.
ItemDefinition::Ptr makeForClassKey(const core::Dynamic& key) {
    if (key.isString()) {
        for (const ClassKey& k : kClassKeys)
            if (k.key == key.str())
                return std::dynamic_pointer_cast<ItemDefinition>(core::Registry::make(k.className));
        // A skipped record still yields an item: templates are found by position, so leaving one
        // out would shift the number of those after it.
        if (key.str() == "Skip") {
            auto item = ItemDefinition::create();
            // Set after create, whose construct clears the flag.
            item->deprecated = true;
            return item;
        }
    }
    // A key that is not a string ends here too.
    CORE_TRACE("not found: " + key.toString());
    return ItemDefinition::create();
}

// The shops' labels of the stats that have one.
struct StatLabel {
    std::string_view stat;
    std::string_view label;
};
constexpr StatLabel kTranslation[] = {
    {"fuelCost", "Fuel Cost"},           {"launchCount", "Launch Count"},   {"salvoCount", "Salvo Count"},
    {"rechargeTicks", "Recharge Time"},  {"damage", "Damage"},              {"repairRate", "Repair Rate"},
    {"totalRepair", "Total Repair"},     {"mapSpeed", "Jump Speed"},        {"escapeChance", "Escape Chance"},
    {"fuelEfficiency", "Fuel Efficiency"}, {"rateOfFire", "Rate of Fire"}, {"damageChance", "Damage Chance"},
    {"escapeSpeed", "Escape Time"},
};

// Sets each stat the record's extra data gives: as a number where the text begins with
// one (an integer field truncates it), else as the text itself.
void readStats(ItemDefinition& item, const core::DynMap& props) {
    for (const std::string& stat : item.getAllStats()) {
        const core::Dynamic* text = props.find(stat);
        // A stat the record leaves out keeps the value its class's construct gave it.
        if (!text) continue;
        double v = DefinitionFile::readReal(text->str());
        if (stat == "weaponsLevel") v = ItemDefinition::transformWeaponsLevel(v);
        // The record counts activeTicks in hundreds: 3 becomes 300 ticks, or 3 s at 10 ms a tick.
        // rechargeTicks is stored as given.
        if (stat == "activeTicks") v *= 100;
        // NaN marks text that is no number, such as a weaponSprite file name. It passes unchanged
        // through the scaling above, so testing it here is enough.
        core::setField(item, stat, std::isnan(v) ? *text : core::Dynamic(v));
    }
}

// The pictures a record may number: image1 to image100.
constexpr int PICTURES = 100;

// The record's pictures: the first is the item's own, the others stay placed pictures.
void readPictures(ItemDefinition& item, const core::DynMap& record) {
    for (int n = 1; n <= PICTURES; ++n) {
        // A gap in the numbering is stepped over and does not end the search.
        if (!record.exists("image" + core::intToText(n))) continue;
        auto picture = std::make_shared<definitions::SceneImage>();
        // applyHash takes a position counted from 0, so image1 is 0.
        picture->applyHash(record, n - 1);
        // A picture whose image is missing is dropped. If that is image1, item.im stays unset and
        // image2 does not move up into its place.
        if (!picture->im) continue;
        if (n == 1) {
            item.im = picture->im;
            item.imName = picture->imName;
        } else {
            item.images.push_back(picture);
        }
    }
}

// The world loads the item table first; the random finds of loot draw from it.
[[maybe_unused]] const bool registered = [] {
    GameWorld::setTableLoader(GameWorld::TABLE_ITEMS, &ItemDefinition::load);
    auto& table = TradeableDefinition::itemTable();
    table.templates = [] {
        // The vector is new but points at the shared templates themselves; before load it is
        // empty.
        std::vector<TradeableDefinition::Ptr> templates;
        if (ItemDefinition::allDefinitions)
            templates.assign(ItemDefinition::allDefinitions->begin(), ItemDefinition::allDefinitions->end());
        return templates;
    };
    // The unchecked casts here and below hold only for ItemDefinition objects, so nothing else may
    // be passed through the item table.
    table.deprecated = [](const TradeableDefinition& t) { return static_cast<const ItemDefinition&>(t).deprecated; };
    table.setupImages = [](TradeableDefinition& t) { static_cast<ItemDefinition&>(t).setupImages(); };
    return true;
}();

ItemDefinition::Ptr readTemplate(const core::DynMap& record, int position) {
    const auto props = DefinitionFile::getExtraData(record);
    // Comes first, because the steps below replace defaults set by the class's construct, such as
    // a device's price.
    auto item = makeForClassKey(record.get("class"));
    item->templateNumber = position;
    item->price = DefinitionFile::readInt(record.get("price").str());
    if (const std::string* text = DefinitionFile::find(record, "description")) item->description = *text;
    const std::string* rarity = DefinitionFile::find(record, "rarity");
    // A missing rarity becomes 0, while a missing description or icon leaves the item's own value
    // alone.
    item->rarity = rarity ? DefinitionFile::readInt(*rarity) : 0;
    // A bridge device keeps the name its kind gives it.
    if (!std::dynamic_pointer_cast<BridgeItem>(item)) item->name = record.get("name").str();
    if (const std::string* icon = DefinitionFile::find(record, "iconOverride")) item->iconOverride = *icon;
    readStats(*item, *props);
    // A device's strength starts at the low end of its range; nothing else would set it, and
    // a device of strength 0 does nothing.
    if (auto bridge = std::dynamic_pointer_cast<BridgeItem>(item)) bridge->attribute = bridge->attributeLow;
    readPictures(*item, record);
    return item;
}

}  // namespace

ItemDefinition::Ptr ItemDefinition::create() {
    auto item = std::make_shared<ItemDefinition>();
    item->construct();
    return item;
}

// A subclass that wants a different value, as the engine does for deprecated, must set it after
// calling this.
void ItemDefinition::construct() {
    weaponSprite.clear();
    iconOverride.clear();
    images.clear();
    deprecated = false;
}

std::string ItemDefinition::toolTip() {
    // Whatever does not derive from Weapon gets the click text here, engines included.
    const bool gun = dynamic_cast<const Weapon*>(this) != nullptr;
    return "Part: " + getName() + "<n>" + (gun ? "Fires automatically." : "Left click to use!");
}

// iconOverride is not looked at here; SpecialWeapon overrides this method to use it.
ItemDefinition::ImagePtr ItemDefinition::getIcon() { return getImage(); }

// Both readStats and refillFrom walk this list, so a name added to a class's getStats is loaded
// from the record and also restored on copies. Each name must be a registered field, since it is
// read and set by name.
std::vector<std::string> ItemDefinition::getAllStats() const {
    std::vector<std::string> stats = getStats();
    stats.emplace_back("weaponSprite");
    return stats;
}

// "mapSpeed" gives "Jump Speed"; a stat without a label, such as "weaponsLevel", comes back as its
// field name.
std::string ItemDefinition::humanStatName(const std::string& stat) const {
    for (const StatLabel& l : kTranslation)
        if (l.stat == stat) return std::string(l.label);
    return stat;
}

std::string ItemDefinition::humanStatValue(const std::string& stat) const {
    const core::Dynamic value = core::getField(*this, stat);
    // Stored in ticks of 10 ms; a player reads seconds.
    if (stat == "rechargeTicks" && value.isNumber()) return core::numberToText(value.asNumber() / 100) + " s";
    return value.toString();
}

// Valid positions run from 0 to size - 1: with 10 templates, -1 and 10 both give null. The result
// is the shared template and not a copy, so changing it changes what later refills hand out.
ItemDefinition::Ptr ItemDefinition::getTemplate(int position) {
    if (!allDefinitions || position < 0 || position >= static_cast<int>(allDefinitions->size())) return nullptr;
    return (*allDefinitions)[static_cast<std::size_t>(position)];
}

int ItemDefinition::worldTicks() { return GameWorld::currentTicks(); }

ItemDefinition::Ptr ItemDefinition::copy() const {
    // Made from the object's actual class, so a bay copied through a base pointer is still a bay.
    auto made = std::static_pointer_cast<ItemDefinition>(getClass().make());
    const auto& names = getFields();
    const auto* infos = getClass().savedFieldInfos(names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // infos runs parallel to names; when there is none, each field is looked up by its name
        // instead.
        const core::FieldInfo* field = infos ? (*infos)[i] : getClass().findField(names[i]);
        // Fields that are unknown or have no setter are passed over. Pictures are not among the
        // fields saved here, so the copy needs setupImages before it is shown.
        if (field && field->set) field->set(*made, field->get(*this));
    }
    return made;
}

std::shared_ptr<qor::game::Entity> ItemDefinition::getShipPart() {
    const auto maker = ItemActions::partMakerOf(*this);
    // The maker receives this very item, so the part sees later changes to it.
    return maker ? maker(self<ItemDefinition>()) : nullptr;
}

void ItemDefinition::setupImages() {
    const auto t = getTemplate(templateNumber);
    // The class must match exactly, because refillFrom sets the template's stats by name on this
    // item. An item whose number now leads to another class, or to no template, keeps what it has.
    if (!t || &t->getClass() != &getClass()) return;
    refillFrom(*t);
}

void ItemDefinition::refillFrom(const ItemDefinition& t) {
    name = t.name;
    price = t.price;
    // Pictures are shared with the template through pointers, not duplicated.
    im = t.im;
    iconOverride = t.iconOverride;
    imName = t.imName;
    images = t.images;
    // A device's strength returns to the template's, which readTemplate set to the low end of its
    // range.
    attribute = t.attribute;
    // Runs over the class's stats, so a saved weaponsLevel is replaced where the class lists it.
    // Level and quantity are not named in this method and stay the copy's own unless a stat list
    // includes them.
    for (const std::string& stat : t.getAllStats()) core::setField(*this, stat, core::getField(t, stat));
}

void ItemDefinition::load() {
    // A fresh list makes a second load replace the templates instead of adding to them. It must
    // exist before the scan, whose callback appends to it.
    allDefinitions = std::make_shared<List>();
    DefinitionFile::scanTemplates("items.dat", [](int position, const core::DynMap& record) {
        allDefinitions->push_back(readTemplate(record, position));
    });
    for (std::size_t j = 0; j < allDefinitions->size(); ++j) {
        ItemDefinition& item = *(*allDefinitions)[j];
        // Numbered by place in the list, so that getTemplate(templateNumber) leads back to this
        // same item.
        item.templateNumber = static_cast<int>(j);
        // Needs the stats already read. The division drops the remainder: level 5 gives 2 and
        // level 1 gives 0.
        item.spawnLevel = item.weaponsLevel / 2;
    }
}

ItemDefinition::Ptr ItemDefinition::generateRandomItem() {
    const int count = allDefinitions ? static_cast<int>(allDefinitions->size()) : 0;
    // With no templates the range below would run from 0 to -1.
    if (count == 0) return nullptr;
    const auto t = (*allDefinitions)[static_cast<std::size_t>(qor::tools::Random::randInt(0, count - 1))];
    auto stock = t->copy();
    stock->level = 0;
    // copy brought over only saved fields; this adds the pictures and the remaining stats.
    stock->setupImages();
    return stock;
}

CORE_REGISTER(ItemDefinition) {
    // A field must be listed here to be reached by name, as readStats does with weaponSprite. The
    // shorter save list decides what copy carries over, so a field left out of it must come from
    // the template or start at its default.
    CORE_ADD_FIELDS(ItemDefinition, templateNumber, imageVariation, im, images, spawnLevel, weaponsLevel,
                    iconOverride, level, attribute, imName, deprecated, weaponSprite, quantity, description)
    b.save({"imageVariation", "templateNumber", "name", "rarity", "price", "weaponsLevel", "level", "deprecated",
            "quantity", "description"});
}

}  // namespace definitions::item
