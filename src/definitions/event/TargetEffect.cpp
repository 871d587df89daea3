/*
 * Turns the text of one event effect into numbers, and publishes the fields and effect codes by
 * name. create makes the object and hands it to construct, which splits the text at underscores,
 * gets the code from parseEffect and reads the minutes and argument from the later pieces.
 */
#include "definitions/event/TargetEffect.h"

#include "core/Number.h"
#include "core/Text.h"
#include "definitions/DefinitionFile.h"

namespace definitions::event {

std::shared_ptr<TargetEffect> TargetEffect::create(const std::string& target, const std::string& effectText) {
    auto effect = std::make_shared<TargetEffect>();
    effect->construct(target, effectText);
    return effect;
}

void TargetEffect::construct(const std::string& targetText, const std::string& effectText) {
    target = targetText;
    // priceChange_30_2.5 gives EFFECT_PRICE_CHANGE, 30 minutes stored as 180000 ticks, and the
    // argument 2.5.
    const auto pieces = core::split(effectText, "_");
    effect = parseEffect(std::string(pieces[0]));
    // A text without a second piece passes an empty view to readReal.
    rawDuration = DefinitionFile::readReal(pieces.size() > 1 ? pieces[1] : std::string_view());
    duration = core::toInt32(rawDuration * TICKS_PER_MINUTE);
    // fee_10 has two pieces, so 10 is its duration and its argument is 0.
    argument = pieces.size() > 2 ? DefinitionFile::readReal(pieces[2]) : 0;
}

int TargetEffect::parseEffect(const std::string& word) const {
    if (word == "priceChange") return EFFECT_PRICE_CHANGE;
    if (word == "banned") return EFFECT_ILLEGAL;
    if (word == "fee") return EFFECT_DOCKING_FEE;
    if (word == "disabled") return EFFECT_AUTOREPAIR_DISABLED;
    if (word == "infected") return EFFECT_INFECTED;
    return EFFECT_INVALID;
}

CORE_REGISTER(TargetEffect) {
    CORE_ADD_FIELDS(TargetEffect, target, effect, rawDuration, duration, argument)
    b.readOnlyStaticField("EFFECT_INVALID", &TargetEffect::EFFECT_INVALID)
        .readOnlyStaticField("EFFECT_PRICE_CHANGE", &TargetEffect::EFFECT_PRICE_CHANGE)
        .readOnlyStaticField("EFFECT_ILLEGAL", &TargetEffect::EFFECT_ILLEGAL)
        .readOnlyStaticField("EFFECT_DOCKING_FEE", &TargetEffect::EFFECT_DOCKING_FEE)
        .readOnlyStaticField("EFFECT_AUTOREPAIR_DISABLED", &TargetEffect::EFFECT_AUTOREPAIR_DISABLED)
        .readOnlyStaticField("EFFECT_INFECTED", &TargetEffect::EFFECT_INFECTED);
}

}  // namespace definitions::event
