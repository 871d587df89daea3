/*
 * Loads a landing place from its record and runs its market. Loading splits the record's extra
 * data among three readers, while the pricing rules parse the record itself. Offer, prices and
 * stock are each drawn at random, then kept in the running world's timed data under a prefix plus
 * the dock number, so repeated requests agree until the entry ages out. The market methods
 * therefore need a running world, which loading does not.
 */
#include "definitions/world/DockLocationDefinition.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Number.h"
#include "core/PlainRandom.h"
#include "definitions/GameWorld.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/SalePricing.h"
#include "definitions/world/SpaceMapDefinition.h"
#include "qor/tools/ConfigFile.h"
#include "qor/tools/Random.h"
#include "qor/tools/Reflection.h"

namespace definitions::world {

using commodity::CommodityDefinition;

const std::vector<std::string> DockLocationDefinition::allNames{"bar",      "mechanic",  "shipbuilder",
                                                                "commodities", "shipitems", "bountyguild"};

namespace {

// The order here fixes the order of the info list.
constexpr const char* INFO_KEYS[] = {"info_state", "info_population", "info_capital", "info_quote"};

// A missing key gives 50 and a value outside 0 to 100 is clamped, so 130 becomes 100. A dock with
// no record never gets here and keeps its zeros.
int indicator(const core::DynMap& properties, const char* key) {
    const std::string* text = DefinitionFile::find(properties, key);
    if (!text) return DockLocationDefinition::DEFAULT_INDICATOR;
    return std::clamp(DefinitionFile::readInt(*text), 0, 100);
}

// Dereferences the running world without a test, so call it only while a game is running.
GameWorld& world() { return *GameWorld::running(); }

}  // namespace

// The default service names go in first, so a record needs to give only those it changes. NaN
// tells a pod position that was never read from a real 0.
DockLocationDefinition::DockLocationDefinition()
    : podX(std::numeric_limits<double>::quiet_NaN()),
      podY(std::numeric_limits<double>::quiet_NaN()),
      names(std::make_shared<core::DynMap>()) {
    names->set("bar", "Bar");
    names->set("mechanic", "Mechanic");
    names->set("shipbuilder", "Ship Builder");
    names->set("commodities", "Market");
    names->set("shipitems", "Weapons Dealer");
    names->set("bountyguild", "Bounty Guild");
    names->set("quickrepair", "Quick Refuel & Repair");
}

std::string DockLocationDefinition::serviceName(const std::string& key) const { return names->get(key).str(); }

void DockLocationDefinition::loadFromDefinitionFile(int k, const qor::tools::ConfigFile& file) {
    const auto& records = file.getHash();
    // A dock the file does not reach keeps its defaults, and a market that sells everything
    // at the plain price.
    salePricing = definitions::world::SalePricing::create();
    // Leaves before any reader runs, but after the pricing rules exist, so salePricing is set on
    // this path too.
    if (k < 0 || k >= static_cast<int>(records.size())) return;
    const core::DynMap& record = *records[static_cast<std::size_t>(k)];
    const DefinitionFile::Properties properties = getExtraData(record);
    readTexts(*properties);
    readIndicators(*properties);
    readAdsAndInfo(*properties);
    salePricing->parseFrom(record);
}

void DockLocationDefinition::readTexts(const core::DynMap& p) {
    if (const std::string* text = DefinitionFile::find(p, "faction")) {
        // The number is kept even when no world is running; only the faction pointer is then null.
        factionNumber = DefinitionFile::readTruncated(*text);
        const auto running = GameWorld::running();
        faction = running ? running->getFaction(factionNumber) : nullptr;
    }
    if (const std::string* text = DefinitionFile::find(p, "name")) name = *text;
    const std::string* full = DefinitionFile::find(p, "fullname");
    // Falls back on the short name, so "name" has to be read before this.
    fullName = full ? *full : name;
    if (const std::string* text = DefinitionFile::find(p, "track")) trackOverride = *text;
    if (const std::string* text = DefinitionFile::find(p, "description")) description = *text;
    if (const std::string* text = DefinitionFile::find(p, "navpoints")) minimumSkill = DefinitionFile::readInt(*text);
    // For the flags only the presence of the key counts; its value is not read.
    if (p.exists("dead")) dead = true;
    if (const std::string* text = DefinitionFile::find(p, "podx")) podX = std::trunc(DefinitionFile::readReal(*text));
    if (const std::string* text = DefinitionFile::find(p, "pody")) podY = std::trunc(DefinitionFile::readReal(*text));
    if (p.exists("primaryplanet")) primaryPlanet = true;
}

void DockLocationDefinition::readIndicators(const core::DynMap& p) {
    wealth = indicator(p, "wealth");
    lawfulness = indicator(p, "lawfulness");
    population = indicator(p, "population");
    stability = indicator(p, "stability");
    defence = indicator(p, "defence");
    if (p.exists("fringeplanet")) fringePlanet = true;
    // Dead space sets both flags, so a record need not give "dead" as well.
    if (p.exists("deadspace")) deadSpace = dead = true;
    if (const std::string* text = DefinitionFile::find(p, "targetsolarsystem"))
        targetSolarSystem = DefinitionFile::readInt(*text);
    if (const std::string* text = DefinitionFile::find(p, "subtitle")) subtitle = *text;
}

// Adverts and information lines are appended, so loading the same object twice would double both
// lists.
void DockLocationDefinition::readAdsAndInfo(const core::DynMap& p) {
    for (int n = 1; n <= MAX_ADS; ++n) {
        const std::string* text = DefinitionFile::find(p, "ad" + std::to_string(n));
        // Adverts must be numbered without gaps: with ad1, ad2 and ad4 only the first two are
        // read.
        if (!text) break;
        ads.push_back(*text);
    }
    for (const char* key : INFO_KEYS) {
        const std::string* text = DefinitionFile::find(p, key);
        // A missing line is stored as an empty string, so each entry keeps its index.
        info.push_back(text ? *text : std::string());
    }
    if (const std::string* text = DefinitionFile::find(p, "ambientloop")) ambientLoop = *text;
    for (const std::string& service : allNames)
        if (const std::string* text = DefinitionFile::find(p, service + "Name")) names->set(service, *text);
}

// Market code goes through here because salePricing is null until a load or the first use.
definitions::world::SalePricing& DockLocationDefinition::pricing() {
    if (!salePricing) salePricing = definitions::world::SalePricing::create();
    return *salePricing;
}

int DockLocationDefinition::solarSystemNumber() const { return solarSystem ? solarSystem->number : 0; }

std::shared_ptr<core::DynArray> DockLocationDefinition::offeredCommodities() {
    const std::string key = timedKey("forsale_");
    // A stored offer is returned before any random draw, so the goods do not change between
    // requests.
    if (auto offers = world().getTimedData(key, MARKET_MAX_AGE).arrayPtr()) return offers;
    const int skill = TradeableDefinition::runningPlayerTradeSkill();
    std::vector<Commodity> picked;
    for (const Commodity& c : CommodityDefinition::allCommodities()) {
        // A good from elsewhere still turns up one time in five.
        if (!c->availableInSolarSystem(solarSystemNumber()) && core::PlainRandom::next() < 0.8) continue;
        if (!c->buyable) continue;
        // Rarity works as a percentage chance: 30 keeps the good in about 30 draws of 100. Zero
        // skips the test, so such a good is not dropped here.
        if (c->rarity != 0 && c->rarity / 100.0 < core::PlainRandom::next()) continue;
        // Goods up to five levels above the player's trade skill are still offered: skill 10
        // admits level 15 but not 16.
        if (!pricing().isAllowed(c->getShortName()) || c->tradeLevel() > skill + 5) continue;
        // The market's own copy: this dock's marks never reach the templates or other docks.
        picked.push_back(qor::tools::Reflection::copyAs(c));
    }
    // The stable sort keeps goods of equal price in the order of allCommodities().
    std::stable_sort(picked.begin(), picked.end(),
                     [this](const Commodity& a, const Commodity& b) { return sortCommodity(*a, *b) < 0; });
    auto offers = std::make_shared<core::DynArray>();
    for (const Commodity& c : picked) offers->push_back(core::Dynamic(c));
    world().setTimedData(key, core::Dynamic(offers));
    return offers;
}

std::shared_ptr<core::DynArray> DockLocationDefinition::getCommoditySellingList(const EventPtr& event) {
    auto offers = offeredCommodities();
    // The market's request marks the offer anew from the template's own flag and the event
    // now in force.
    for (const core::Dynamic& entry : *offers) {
        auto c = entry.as<CommodityDefinition>();
        auto original = CommodityDefinition::getTemplate(c->templateNumber);
        // Both marks are assigned afresh, so those of a past event are cleared. With no event,
        // infected becomes false and illegal follows the template alone.
        c->illegal = (original && original->illegal) || (event && event->isIllegal(*c));
        c->infected = event && event->isInfected(*c);
    }
    return offers;
}

int DockLocationDefinition::sortCommodity(const CommodityDefinition& a, const CommodityDefinition& b) const {
    if (a.price > b.price) return -1;
    if (a.price < b.price) return 1;
    return 0;
}

std::shared_ptr<core::DynMap> DockLocationDefinition::getCommodityPrices(const EventPtr& event) {
    const std::string key = timedKey("commodities_");
    // The event counts only while the table is being built; a stored table is returned whatever
    // event is passed.
    if (auto cached = world().getTimedData(key, MARKET_MAX_AGE).mapPtr()) return cached;
    auto table = std::make_shared<core::DynMap>();
    for (const Commodity& c : CommodityDefinition::allCommodities()) {
        double m = pricing().priceOf(c->getShortName());
        // About one good in ten is cut to 70 %. The second draw is made only for the rest, so
        // about 9 % rise to 140 % and 81 % keep the plain factor.
        if (core::PlainRandom::next() < 0.1) m *= 0.7;
        else if (core::PlainRandom::next() < 0.1) m *= 1.4;
        const double e = event ? event->getPriceMultiplier(*c) : 1.0;
        const int p = c->getPrice();
        // With a base price of 100, m at 0.7 and the other two factors at 1, the random spread of
        // 0.9 to 1.1 gives a price from 63 to 77.
        const double unit = c->solarSystemPriceMult(solarSystemNumber()) * m * p * randPriceMult(p) * e;
        table->set(c->getName(), core::toInt32(unit));
    }
    world().setTimedData(key, core::Dynamic(table));
    return table;
}

double DockLocationDefinition::randPriceMult(int basePrice) const {
    // The position of the price between 100 and 4000, held to 0 and 1 outside that range. At 2050
    // it is 0.5, so c is 0.075 and the factor lies between 0.925 and 1.075.
    const double t = std::clamp((basePrice - 100) / 3900.0, 0.0, 1.0);
    const double c = 0.1 + (0.05 - 0.1) * t;
    return (1 - c) + core::PlainRandom::next() * 2 * c;
}

std::string DockLocationDefinition::getExtremePrice(bool high) {
    // Gossip only reads the offer: the plague and ban marks the market put on it stay.
    auto offers = offeredCommodities();
    auto prices = getCommodityPrices(nullptr);
    for (const core::Dynamic& entry : *offers) {
        auto c = entry.as<CommodityDefinition>();
        const double ratio = prices->get(c->getName()).asNumber() / c->getPrice();
        // The offer is sorted dearest first, so the dearest good that qualifies is named. A good
        // of base price 100 selling at 130 has ratio 1.3 and counts as high.
        if (high ? ratio > 1.2 : ratio < 0.8) return c->getName();
    }
    return "";
}

std::shared_ptr<core::DynMap> DockLocationDefinition::getCommodityAvailable() {
    const std::string key = timedKey("available_");
    if (auto cached = world().getTimedData(key, MARKET_MAX_AGE).mapPtr()) return cached;
    const int skill = TradeableDefinition::runningPlayerTradeSkill();
    auto table = std::make_shared<core::DynMap>();
    for (const Commodity& c : CommodityDefinition::allCommodities()) {
        // Stock grows with the trade skill above the good's level: 20 units at none, 200 at 20.
        const int d = skill - c->tradeLevel();
        // The shortfall from 20 levels, as a fraction. Ten levels above the good gives 0.5 and a
        // base of 110; rarity 50 makes n 55, and the stock is drawn between 13 and 55.
        const double s = std::clamp((20 - d) / 20.0, 0.0, 1.0);
        const int base = core::toInt32(200 + (20 - 200) * s);
        const int n = core::toInt32(c->rarity / 100.0 * base);
        table->set(c->getName(), qor::tools::Random::randInt(n / 4, n));
    }
    world().setTimedData(key, core::Dynamic(table));
    return table;
}

// Registers the instance fields by name, and the shared service keys as a read-only static.
CORE_REGISTER(DockLocationDefinition) {
    CORE_ADD_FIELDS(DockLocationDefinition, number, factionNumber, faction, name, fullName, description, minimumSkill,
                    dead, podX, podY, wealth, lawfulness, population, stability, defence, fringePlanet, beacon,
                    salePricing, deadSpace, primaryPlanet, ambientLoop, names, targetSolarSystem, solarSystem,
                    subtitle, ads, info, trackOverride, overrideWorldNumber, used, resetSkill, x, y)
    b.readOnlyStaticField("allNames", &DockLocationDefinition::allNames);
}

}  // namespace definitions::world
