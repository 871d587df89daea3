/*
 * Reads the sabotage events and reasons from the quotes records, picks among them at random and
 * carries out their effects on the player. The first getEvents call fills both shared lists, and
 * the two pick methods go through it, so neither depends on an earlier load. An event's effects
 * are codes that construct gets from parseEffect; isEligible tests them through canApplyEffect,
 * and applyEffects runs them one by one through applyEffect. Nothing in applyEffects repeats the
 * eligibility test, so it belongs before the call.
 */
#include "definitions/event/SabotageDefinition.h"

#include <algorithm>

#include "core/StaticReset.h"
#include "core/PlainRandom.h"
#include "core/Text.h"
#include "definitions/DefinitionFile.h"
#include "definitions/GameWorld.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Random.h"

namespace definitions::event {

std::shared_ptr<SabotageDefinition::List> SabotageDefinition::_events;
std::shared_ptr<std::vector<std::string>> SabotageDefinition::_reasons;
CORE_RESET(SabotageDefinition::reset);
// Initialising this constant registers the loader; the constant itself is never read. The loader
// discards the returned list, since filling _events is its whole purpose.
[[maybe_unused]] static const bool sabotageLoadsWithTheWorld =
    GameWorld::setTableLoader(GameWorld::TABLE_SABOTAGE, [] { SabotageDefinition::getEvents(); });

// Both lists go together: getEvents looks at _events alone to decide whether to load, so clearing
// just _reasons would leave every later reason the stowaway.
void SabotageDefinition::reset() {
    _events.reset();
    _reasons.reset();
}

namespace {

constexpr std::string_view REASONS_SECTION = "sabotage_reasons";

bool textContains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The ship the player flies; none without one.
ship::ShipDefinition* shipInUse(const character::PlayerDefinition& player) {
    return player.ships.empty() ? nullptr : player.ships.front().get();
}

}  // namespace

SabotageDefinition::Ptr SabotageDefinition::create(const std::string& sectionName, const core::DynMap& section) {
    auto event = std::make_shared<SabotageDefinition>();
    event->construct(sectionName, section);
    return event;
}

void SabotageDefinition::construct(const std::string& sectionName, const core::DynMap& section) {
    const auto parts = core::split(sectionName, "_");
    // sabotage_4 splits into "sabotage" and "4", giving id 4; a name without an underscore gives
    // 0.
    id = parts.size() > 1 ? DefinitionFile::readInt(parts[1]) : 0;
    text = section.get("text").str();
    portrait = qor::resource::Resources::getImage(section.get("portrait").str());
    // Cleared so that constructing the same object again does not pile up effects.
    effects.clear();
    for (const auto& [key, value] : section) {
        // Any key holding "target" counts, so a section can spread its effects over several keys.
        if (!textContains(key, "target")) continue;
        const auto words = core::split(value.str(), ",");
        // The words are walked from last to first: "engines,money" stores money before engines,
        // and applyEffects keeps that order. Unknown words are dropped here.
        for (auto word = words.rbegin(); word != words.rend(); ++word)
            if (const int effect = parseEffect(*word); effect != EFFECT_INVALID) effects.push_back(effect);
    }
}

int SabotageDefinition::parseEffect(std::string_view word) const {
    if (word == "engines") return EFFECT_ENGINE_FAILURE;
    if (word == "money") return EFFECT_MONEY_MISSING;
    if (word == "commodities") return EFFECT_COMMODOTIES_MISSING;
    if (word == "health") return EFFECT_SHIP_DAMAGE;
    if (word == "wanted") return EFFECT_WANTED_STATUS;
    return EFFECT_INVALID;
}

// Checks one effect against the player's present state, without regard to what the event's other
// effects would change first.
bool SabotageDefinition::canApplyEffect(int effect, const Player& player) const {
    switch (effect) {
    case EFFECT_ENGINE_FAILURE:
        return true;
    case EFFECT_MONEY_MISSING:
        // Strictly more than 1500 is needed, so taking 1000 leaves more than 500.
        return player.money > MONEY_NEEDED;
    case EFFECT_COMMODOTIES_MISSING:
        return player.getCargo() > 0;
    case EFFECT_SHIP_DAMAGE: {
        const auto* flown = shipInUse(player);
        // A ship of the escape type never qualifies. With a total health of 200, any other ship
        // needs more than 60.
        return flown && !dynamic_cast<const ship::ShipDefinitionEscape*>(flown) &&
               flown->health > HEALTH_NEEDED * flown->totalHealth;
    }
    case EFFECT_WANTED_STATUS:
        return player.getWantedLevel() == 0;
    // An unknown code makes the whole event ineligible, because isEligible needs every effect to
    // pass.
    default:
        return false;
    }
}

bool SabotageDefinition::isEligible(const Player& player) const {
    return std::all_of(effects.begin(), effects.end(), [&](int effect) { return canApplyEffect(effect, player); });
}

void SabotageDefinition::applyEffect(int effect, Player& player) {
    switch (effect) {
    case EFFECT_ENGINE_FAILURE:
        // Set, not added: a second failure during the first starts again from 1000.
        player.sabotagedEnginesTimer = ENGINE_FAILURE_TICKS;
        break;
    case EFFECT_MONEY_MISSING:
        player.changeMoney(-std::int64_t{MONEY_TAKEN});
        break;
    case EFFECT_COMMODOTIES_MISSING:
        player.removeRandomCommodity();
        break;
    case EFFECT_SHIP_DAMAGE:
        // The loss is a share of the total health, not of what is left: a draw of 0.5 on a total
        // of 200 takes 0.15 of it, 30 points.
        if (auto* flown = shipInUse(player))
            flown->health -= (0.1 + 0.1 * core::PlainRandom::next()) * flown->totalHealth;
        break;
    case EFFECT_WANTED_STATUS:
        player.modifyWantedLevel(WANTED_RAISE);
        break;
    default:
        break;
    }
}

void SabotageDefinition::applyEffects() {
    const auto player = GameWorld::currentPlayer();
    // With no running player the event passes without any effect.
    if (!player) return;
    for (const int effect : effects) applyEffect(effect, *player);
}

const SabotageDefinition::List& SabotageDefinition::getEvents() {
    if (_events) return *_events;
    // Both lists exist before the loop, so a load that finds no sections still counts as done and
    // is not tried again on each call.
    _events = std::make_shared<List>();
    _reasons = std::make_shared<std::vector<std::string>>();
    // The events and reasons are sections of "quotes.dat", read once by the texts table;
    // without the file there are no events and the stowaway is the only reason.
    for (const auto& record : definitions::Quotes::getSingleton()->hashCollection) {
        const core::Dynamic* name = record->find("name");
        // Records without a name cannot be matched to a section and are skipped.
        if (!name) continue;
        const std::string& section = name->str();
        // This test must come first: "sabotage_reasons" also holds "sabotage_" and would otherwise
        // be stored as an event.
        if (section == REASONS_SECTION) {
            for (const auto& [key, value] : *record)
                if (textContains(key, "reason_")) _reasons->push_back(value.str());
        } else if (textContains(section, "sabotage_")) {
            _events->push_back(create(section, *record));
        }
    }
    return *_events;
}

SabotageDefinition::Ptr SabotageDefinition::pickSabotageEvent() {
    const auto player = GameWorld::currentPlayer();
    if (!player) return nullptr;
    List eligible;
    for (const Ptr& event : getEvents())
        if (event->isEligible(*player)) eligible.push_back(event);
    // Returning here keeps the random index from being drawn for an empty list.
    if (eligible.empty()) return nullptr;
    return eligible[static_cast<std::size_t>(qor::tools::Random::randInt2(static_cast<int>(eligible.size())))];
}

std::string SabotageDefinition::pickSabotageReason() {
    getEvents();  // the reasons are read with the events
    if (!_reasons || _reasons->empty()) return STOWAWAY_REASON;
    return (*_reasons)[static_cast<std::size_t>(qor::tools::Random::randInt2(static_cast<int>(_reasons->size())))];
}

CORE_REGISTER(SabotageDefinition) {
    CORE_ADD_FIELDS(SabotageDefinition, id, text, portrait, effects)
    b.property("events", +[](const SabotageDefinition&) {
        // A new array is built on each read, so adding to it or removing from it leaves _events
        // unchanged. The first read may load the events.
        auto list = std::make_shared<core::DynArray>();
        for (const auto& event : SabotageDefinition::getEvents()) list->push_back(core::Dynamic(event));
        return core::Dynamic(list);
    });
    b.readOnlyStaticField("EFFECT_INVALID", &SabotageDefinition::EFFECT_INVALID)
        .readOnlyStaticField("EFFECT_ENGINE_FAILURE", &SabotageDefinition::EFFECT_ENGINE_FAILURE)
        .readOnlyStaticField("EFFECT_MONEY_MISSING", &SabotageDefinition::EFFECT_MONEY_MISSING)
        .readOnlyStaticField("EFFECT_COMMODOTIES_MISSING", &SabotageDefinition::EFFECT_COMMODOTIES_MISSING)
        .readOnlyStaticField("EFFECT_SHIP_DAMAGE", &SabotageDefinition::EFFECT_SHIP_DAMAGE)
        .readOnlyStaticField("EFFECT_WANTED_STATUS", &SabotageDefinition::EFFECT_WANTED_STATUS);
}

}  // namespace definitions::event
