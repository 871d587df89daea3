/*
 * Builds the planet events from the "panic_" sections of the quotes table and picks among them for
 * a dock or for plague records. getEvents() fills a shared list once, and create() turns each
 * section into an event with its conditions and effects. The conditions decide whether an event
 * fits a dock; the effects answer later questions about prices, contraband, infection, repair and
 * docking fees. Goods are matched to effects by short name.
 */
#include "definitions/event/EventDefinition.h"

#include <algorithm>

#include "core/StaticReset.h"
#include "core/Text.h"
#include "definitions/DefinitionFile.h"
#include "definitions/GameWorld.h"
#include "definitions/Quotes.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/PlagueRecord.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Random.h"

namespace definitions::event {

std::shared_ptr<EventDefinition::List> EventDefinition::_events;
CORE_RESET(EventDefinition::reset);
// The flag exists only so that its initializer runs at start-up and registers the loader; the
// events themselves are read when the loader is called.
[[maybe_unused]] static const bool eventsLoadWithTheWorld =
    GameWorld::setTableLoader(GameWorld::TABLE_EVENTS, [] { EventDefinition::getEvents(); });

void EventDefinition::reset() { _events.reset(); }

namespace {

// The part of a section or key name after its first "_", up to the next: panic_7 gives 7,
// target_food gives food.
std::string secondPart(std::string_view name) {
    // A name without "_" gives an empty text.
    const auto parts = core::split(name, "_");
    return parts.size() > 1 ? std::string(parts[1]) : std::string();
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

EventDefinition::Ptr EventDefinition::create(const std::string& sectionName, const core::DynMap& section) {
    auto event = std::make_shared<EventDefinition>();
    event->construct(sectionName, section);
    return event;
}

void EventDefinition::construct(const std::string& sectionName, const core::DynMap& section) {
    id = DefinitionFile::readInt(secondPart(sectionName));
    text = section.get("text").str();
    portrait = qor::resource::Resources::getImage(section.get("portrait").str());
    title = section.get("title").str();
    // Keys are recognised by a word they contain, and "condition" is tested first, so a key with
    // both words gives conditions only.
    for (const auto& [key, value] : section) {
        if (contains(key, "condition")) {
            // Each comma-separated piece becomes its own condition on the same attribute, and
            // conditionsMet() wants all of them to hold.
            for (std::string_view piece : core::split(value.str(), ","))
                conditions.push_back(EventCondition::create(secondPart(key), std::string(piece)));
        } else if (contains(key, "target")) {
            const auto pieces = core::split(value.str(), ",");
            // Pieces are added last to first. The order counts, because getPriceMultiplier() takes
            // the first match: of two price changes for one good in the same value, the later one
            // written wins.
            for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
                effects.push_back(TargetEffect::create(secondPart(key), std::string(*piece)));
        }
    }
    // The event lasts as long as its longest effect.
    for (const auto& effect : effects) duration = std::max(duration, effect->duration);
}

// An event without conditions fits every dock.
bool EventDefinition::conditionsMet(const world::DockLocationDefinition& dock) const {
    return std::all_of(conditions.begin(), conditions.end(), [&](const auto& c) { return c->conditionMet(dock); });
}

// Multipliers are not combined: the first matching price change decides, and 1.0 leaves the price
// as it is.
double EventDefinition::getPriceMultiplier(const commodity::CommodityDefinition& commodity) const {
    for (const auto& effect : effects)
        if (effect->effect == TargetEffect::EFFECT_PRICE_CHANGE && effect->appliesTo(commodity.getShortName()))
            return effect->argument;
    return 1.0;
}

bool EventDefinition::hasEffect(int kind) const {
    return std::any_of(effects.begin(), effects.end(), [kind](const auto& e) { return e->effect == kind; });
}

bool EventDefinition::hasEffectOn(int kind, const std::string& shortName) const {
    return std::any_of(effects.begin(), effects.end(),
                       [&](const auto& e) { return e->effect == kind && e->appliesTo(shortName); });
}

bool EventDefinition::isIllegal(const commodity::CommodityDefinition& commodity) const {
    return hasEffectOn(TargetEffect::EFFECT_ILLEGAL, commodity.getShortName());
}

bool EventDefinition::isInfectedByName(const std::string& shortName) const {
    return hasEffectOn(TargetEffect::EFFECT_INFECTED, shortName);
}

bool EventDefinition::isInfected(const commodity::CommodityDefinition& commodity) const {
    return isInfectedByName(commodity.getShortName());
}

bool EventDefinition::isPlagueEvent() const { return hasEffect(TargetEffect::EFFECT_INFECTED); }
bool EventDefinition::disablesAutoRepair() const { return hasEffect(TargetEffect::EFFECT_AUTOREPAIR_DISABLED); }
bool EventDefinition::chargesDockingFee() const { return hasEffect(TargetEffect::EFFECT_DOCKING_FEE); }

// Unlike price changes, fees add up: effects of 100 and 50 give 150. Without a fee effect the
// result is 0.
double EventDefinition::getDockingFee() const {
    double fee = 0;
    for (const auto& effect : effects)
        if (effect->effect == TargetEffect::EFFECT_DOCKING_FEE) fee += effect->argument;
    return fee;
}

const EventDefinition::List& EventDefinition::getEvents() {
    if (_events) return *_events;
    // The list exists before the scan, so an empty result also counts as loaded and is not scanned
    // for again until reset().
    _events = std::make_shared<List>();
    // The events are sections of "quotes.dat", read once by the texts table; without the
    // file there are none.
    for (const auto& record : definitions::Quotes::getSingleton()->hashCollection) {
        const core::Dynamic* name = record->find("name");
        // The table holds other texts as well; records without a name or without "panic_" in it
        // are passed over.
        if (!name || !contains(name->str(), "panic_")) continue;
        Ptr event = create(name->str(), *record);
        if (event->valid()) _events->push_back(event);
    }
    return *_events;
}

EventDefinition::Ptr EventDefinition::pickEvent(const world::DockLocationDefinition& dock) {
    List fitting;
    for (const Ptr& event : getEvents())
        if (event->conditionsMet(dock)) fitting.push_back(event);
    // The draw below runs up to size - 1, which would be -1 for an empty list.
    if (fitting.empty()) return nullptr;
    return fitting[static_cast<std::size_t>(qor::tools::Random::randInt(0, static_cast<int>(fitting.size()) - 1))];
}

// Chooses by infected goods alone; the events' dock conditions are not consulted.
EventDefinition::Ptr EventDefinition::pickPlagueEvent(const std::vector<std::shared_ptr<PlagueRecord>>& records) {
    List candidates;
    // An event enters once for each record it matches, which weights the draw: if A matches two
    // records and B one, the candidates are A, A and B, and A holds two of the three places.
    for (const Ptr& event : getEvents())
        for (const auto& record : records)
            if (event->isInfectedByName(record->commodityShortName)) candidates.push_back(event);
    if (candidates.empty()) return nullptr;
    const int last = static_cast<int>(candidates.size()) - 1;
    return candidates[static_cast<std::size_t>(qor::tools::Random::randInt(0, last))];
}

CORE_REGISTER(EventDefinition) {
    CORE_ADD_FIELDS(EventDefinition, id, title, text, portrait, conditions, effects, duration)
    b.property("events", +[](const EventDefinition&) {
        auto list = std::make_shared<core::DynArray>();
        for (const auto& event : EventDefinition::getEvents()) list->push_back(core::Dynamic(event));
        return core::Dynamic(list);
    });
}

}  // namespace definitions::event
