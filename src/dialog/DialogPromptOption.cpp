/*
 * Settles an answer's gamble when it is set up. The name decides the difficulty and factors, their
 * sum becomes the chance, and one roll is compared with it. The result stays in the fields, so the
 * names and, for a threat, the character must be in place before setup runs.
 */
#include "dialog/DialogPromptOption.h"

#include <numeric>

#include "base/WorldData.h"
#include "core/Text.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "dialog/DialogPrompt.h"
#include "dialog/DialogPromptFactor.h"
#include "qor/flash/display/Image.h"
#include "qor/tools/Random.h"

namespace dialog {

namespace {

// The gambles, by name prefix: difficulty for 1, 2 and 3.
constexpr int THREATEN[] = {20, 50, 100};
constexpr int BEG[] = {80, 50, 20};
constexpr int BRIBE[] = {20, 50, 100};
constexpr int BRIBE_SHIP_FACTOR = 10;

// 1 to 3 when the name is the prefix followed by that digit, else 0.
int gambleNumber(const std::string& name, std::string_view prefix) {
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const char digit = name.back();
    return digit >= '1' && digit <= '3' ? digit - '0' : 0;
}

}  // namespace

int DialogPromptOption::shipStrength(double pilotingLevel, double health, double totalHealth) {
    // A wreck of no health at all has no strength (rather than a division by zero).
    if (totalHealth == 0) return 0;
    // The fraction is cut off: piloting level 7 with health 50 of 80 gives 4.375, so 4.
    return static_cast<int>(pilotingLevel * health / totalHealth);
}

int DialogPromptOption::threatBalance() const {
    const auto strength = [](const definitions::character::CharacterDefinition::ShipPtr& s) {
        return s ? shipStrength(s->pilotingLevel, s->health, s->totalHealth) : 0;
    };
    const auto world = base::WorldData::getSingleton();
    const auto& player = world ? world->player : nullptr;
    // The player counts with the first ship alone, the opposition with its whole fleet: 6 against
    // 3 and 4 gives -1.
    const int mine = player && !player->ships.empty() ? strength(player->ships[0]) : 0;
    int theirs = 0;
    if (character)
        for (const auto& s : character->ships) theirs += strength(s);
    return mine - theirs;
}

DialogPromptOption::Factors DialogPromptOption::getFactors() {
    const auto n = core::lowerCase(hitName());
    if (const int k = gambleNumber(n, "threaten")) {
        difficulty = THREATEN[k - 1];
        return {DialogPromptFactor::create("ship", threatBalance())};
    }
    // Begging has no factors and falls through to the empty list; its difficulty alone marks it as
    // a gamble.
    if (const int k = gambleNumber(n, "beg")) difficulty = BEG[k - 1];
    if (const int k = gambleNumber(n, "bribe")) {
        difficulty = BRIBE[k - 1];
        return {DialogPromptFactor::create("ship", BRIBE_SHIP_FACTOR)};
    }
    return {};
}

void DialogPromptOption::setup() {
    // This call must come first, as it also sets the difficulty that the sum below starts from.
    factors = getFactors();
    chance = std::accumulate(factors.begin(), factors.end(), difficulty,
                             [](int sum, const auto& f) { return sum + f->level; });
    roll = qor::tools::Random::randInt(0, 100);
    // The roll must be strictly higher: "bribe1" has a chance of 20 + 10 = 30, so 31 wins and 30
    // loses.
    success = roll > chance;
    randomChoice = !factors.empty() || difficulty != 0;
}

CORE_FIELDS(DialogPromptOption, name, icon, nameOverride, factors, difficulty, chance, priceDisplay, roll, success,
            character, prompt, randomChoice)

}  // namespace dialog
