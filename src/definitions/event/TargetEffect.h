#pragma once
// One effect of a planet event on a commodity (by short name, or "all"): a price change, a
// ban, a docking fee, no automatic repair, or the plague; with its duration. Written in the
// event's section as effect word, minutes and argument joined by "_": priceChange_30_2.5.

#include <string>

#include "core/Object.h"

namespace definitions::event {

class TargetEffect : public core::Object {
public:
    CORE_CLASS(TargetEffect, "definitions.event.TargetEffect", core::Object)

    static constexpr int EFFECT_INVALID = -1;
    static constexpr int EFFECT_PRICE_CHANGE = 0;
    static constexpr int EFFECT_ILLEGAL = 1;
    static constexpr int EFFECT_DOCKING_FEE = 2;
    static constexpr int EFFECT_AUTOREPAIR_DISABLED = 3;
    static constexpr int EFFECT_INFECTED = 4;

    // World ticks in a minute of world time.
    static constexpr int TICKS_PER_MINUTE = 100 * 60;

    std::string target;        // a commodity short name, or "all"
    int effect = EFFECT_INVALID;
    double rawDuration = 0;    // minutes, as written
    int duration = 0;          // world ticks
    double argument = 0;       // price factor or fee; 0 when none is written

    static std::shared_ptr<TargetEffect> create(const std::string& target, const std::string& effectText);
    void construct(const std::string& target, const std::string& effectText);

    // The kind named by an effect word; EFFECT_INVALID for any other word.
    virtual int parseEffect(const std::string& word) const;

    bool appliesTo(const std::string& shortName) const { return target == shortName || target == "all"; }
};

}  // namespace definitions::event
