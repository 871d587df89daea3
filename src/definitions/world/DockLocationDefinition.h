#pragma once
// One place where the player can land: a planet, a station or a jump gate, loaded from its
// record of "trade.dat" (record n for dock location n). It holds what the docked scene, the
// galaxy map and the information panels show of the place (names, texts, owning faction,
// five social indicators from 0 to 100, the names of its services, adverts and information
// lines, music and ambient sound) and its market's rules, and it builds the market's offer,
// prices and stock, each kept for a while in the world state's timed data so that a market
// stays put during a visit and changes after some time away.
//
// Dock locations are made once, when the galaxy is built, and are not saved.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "definitions/DefinitionFile.h"

namespace qor::tools {
class ConfigFile;
}
namespace definitions::commodity {
class CommodityDefinition;
}
namespace definitions::event {
class EventDefinition;
}
namespace definitions::factions {
class FactionDefinition;
}

namespace definitions::world {

class SalePricing;
class SpaceMapDefinition;

class DockLocationDefinition : public core::Object {
public:
    CORE_CLASS(DockLocationDefinition, "definitions.world.DockLocationDefinition", core::Object)

    using Commodity = std::shared_ptr<commodity::CommodityDefinition>;
    using EventPtr = std::shared_ptr<event::EventDefinition>;

    // Market tables are rebuilt by the first request this many world ticks after they were made.
    static constexpr int MARKET_MAX_AGE = 6000;
    // A social indicator the record does not give.
    static constexpr int DEFAULT_INDICATOR = 50;
    static constexpr int MAX_ADS = 19;

    DockLocationDefinition();

    int number = 0;          // the record's position in "trade.dat"
    int factionNumber = -1;  // -1: no faction
    std::shared_ptr<factions::FactionDefinition> faction;
    std::string name;
    std::string fullName;
    std::string description;
    int minimumSkill = 0;  // the navigation level needed to fly here
    bool dead = false;     // a dead world
    double podX;           // the landing pod in the docked scene; NaN until read
    double podY;
    int wealth = 0;
    int lawfulness = 0;
    int population = 0;
    int stability = 0;
    int defence = 0;
    bool fringePlanet = false;
    bool beacon = false;
    std::shared_ptr<definitions::world::SalePricing> salePricing;
    bool deadSpace = false;  // implies dead
    bool primaryPlanet = false;
    std::string ambientLoop;
    std::shared_ptr<core::DynMap> names;  // display name of each service, by service key
    int targetSolarSystem = -1;           // where a jump gate leads; -1 for none
    std::shared_ptr<SpaceMapDefinition> solarSystem;
    std::string subtitle;
    std::vector<std::string> ads;
    std::vector<std::string> info;  // state, population, capital, quote
    std::string trackOverride;
    int overrideWorldNumber = -1;  // another record whose backdrop the docked scene shows
    bool used = false;             // placed by a solar-system map
    int resetSkill = 0;            // the navigation level is recomputed from the distance
    double x = 0;
    double y = 0;

    // The service keys whose display names a record may replace (the quick repair's is fixed).
    static const std::vector<std::string> allNames;

    // Fills the fields from record k of the parsed trade file; nothing when it has no such record.
    virtual void loadFromDefinitionFile(int k, const qor::tools::ConfigFile& file);
    virtual DefinitionFile::Properties getExtraData(const core::DynMap& record) const {
        return DefinitionFile::getExtraData(record);
    }

    // The goods the market offers, dearest first, with this dock's contraband and plague
    // marks from its current event (or none).
    virtual std::shared_ptr<core::DynArray> getCommoditySellingList(const EventPtr& event);
    // The same list as it stands, drawn when stale, its marks left as they are.
    std::shared_ptr<core::DynArray> offeredCommodities();
    // Dearest base price first: -1 when a costs more than b, 1 when less, 0 when equal.
    virtual int sortCommodity(const commodity::CommodityDefinition& a, const commodity::CommodityDefinition& b) const;
    // Unit price by commodity display name, for every commodity.
    virtual std::shared_ptr<core::DynMap> getCommodityPrices(const EventPtr& event);
    // A random price factor, within 10 % for cheap goods narrowing to 5 % for dear ones.
    virtual double randPriceMult(int basePrice) const;
    // The display name of the first good on offer priced above 120 % (high) or below 80 %
    // of its base price, or "".
    virtual std::string getExtremePrice(bool high);
    // Units in stock by commodity display name, for every commodity.
    virtual std::shared_ptr<core::DynMap> getCommodityAvailable();

    // The display name of a service ("bar", "commodities", ...).
    std::string serviceName(const std::string& key) const;

private:
    void readTexts(const core::DynMap& properties);
    void readIndicators(const core::DynMap& properties);
    void readAdsAndInfo(const core::DynMap& properties);
    // The market's rules; a dock made without a record gets the default ones.
    definitions::world::SalePricing& pricing();
    int solarSystemNumber() const;
    std::string timedKey(const char* prefix) const { return prefix + std::to_string(number); }
};

}  // namespace definitions::world
