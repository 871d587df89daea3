#pragma once
// A mishap meant for the player's ship while it is being sabotaged: the engines fail, money
// or cargo goes missing, the hull is damaged or the player becomes wanted. The events are
// the sections of "quotes.dat" whose name holds "sabotage_"; "sabotage_reasons" holds the
// texts that tell, when a sabotage is over, who was behind it.
//
// The game loads the events and tells the reasons; no event is picked or applied during
// play yet (the player's per-tick sabotage step acts on none), so pick and apply below wait
// for the chance panel that will show them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dynamic.h"
#include "core/Object.h"

namespace qor::flash::display {
class Image;
}
namespace definitions::character {
class PlayerDefinition;
}

namespace definitions::event {

class SabotageDefinition : public core::Object {
public:
    CORE_CLASS(SabotageDefinition, "definitions.event.SabotageDefinition", core::Object)

    using Ptr = std::shared_ptr<SabotageDefinition>;
    using List = std::vector<Ptr>;
    using Player = character::PlayerDefinition;

    static constexpr int EFFECT_INVALID = -1;
    static constexpr int EFFECT_ENGINE_FAILURE = 0;
    static constexpr int EFFECT_MONEY_MISSING = 1;
    static constexpr int EFFECT_COMMODOTIES_MISSING = 2;
    static constexpr int EFFECT_SHIP_DAMAGE = 3;
    static constexpr int EFFECT_WANTED_STATUS = 4;

    static constexpr int ENGINE_FAILURE_TICKS = 1000;
    static constexpr int MONEY_TAKEN = 1000;
    static constexpr int MONEY_NEEDED = 1500;  // more than this for the theft to be worth it
    static constexpr double HEALTH_NEEDED = 0.3;  // of the total: the damage can never destroy the ship
    static constexpr int WANTED_RAISE = 5000;
    static constexpr const char* STOWAWAY_REASON =
        "You have found a stowaway! This explains the mysterious occurences onboard. You have handed him over to "
        "the local authorities.";

    static Ptr create(const std::string& sectionName, const core::DynMap& section);
    void construct(const std::string& sectionName, const core::DynMap& section);

    int id = 0;  // the number in the section name
    std::string text;
    std::shared_ptr<qor::flash::display::Image> portrait;
    std::vector<int> effects;  // applied in this order

    // Applies every effect to the running player.
    virtual void applyEffects();
    virtual void applyEffect(int effect, Player& player);
    // Every effect can be applied to the player (true for an event without effects).
    virtual bool isEligible(const Player& player) const;
    virtual bool canApplyEffect(int effect, const Player& player) const;
    virtual int parseEffect(std::string_view word) const;

    static std::shared_ptr<List> _events;
    static std::shared_ptr<std::vector<std::string>> _reasons;

    // Every event, read from "quotes.dat" at the first call.
    static const List& getEvents();
    // A random event the running player is eligible for, or none.
    static Ptr pickSabotageEvent();
    static std::string pickSabotageReason();

    static void reset();
};

}  // namespace definitions::event
