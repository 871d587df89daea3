#pragma once
// One answer of a prompt stage. Answers named "threaten", "beg" or "bribe" followed by 1 to
// 3 are gambles: their difficulty and factors give the chance the roll must exceed, and the
// roll is made when the answer is set up, so showing the stage again shows the same outcome.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::flash::display {
class Image;
}
namespace definitions::character {
class CharacterDefinition;
}

namespace dialog {

class DialogPrompt;
class DialogPromptFactor;

class DialogPromptOption : public core::Object {
public:
    CORE_CLASS(DialogPromptOption, "dialog.DialogPromptOption", core::Object)

    using Factors = std::vector<std::shared_ptr<DialogPromptFactor>>;

    std::string name = "Something";  // the label on the button
    std::shared_ptr<qor::flash::display::Image> icon;
    std::string nameOverride;  // when not empty, the name the answer is hit by
    Factors factors;
    int difficulty = 0;
    int chance = 0;  // what the roll must exceed
    std::string priceDisplay;
    int roll = 0;  // 0 to 100
    bool success = false;
    std::shared_ptr<definitions::character::CharacterDefinition> character;  // the opposition
    std::weak_ptr<DialogPrompt> prompt;
    bool randomChoice = false;  // a gamble: the roll is shown before the answer counts

    // Works out the factors, chance and roll; called once the answer's names are set.
    virtual void setup();
    // The factors for the answer's name; sets the difficulty on the way.
    virtual Factors getFactors();

    // The name the answer is known by: its override, else its label.
    const std::string& hitName() const { return nameOverride.empty() ? name : nameOverride; }
    // A fleet's strength in a threat: piloting level scaled by the hull's remaining health.
    static int shipStrength(double pilotingLevel, double health, double totalHealth);

private:
    int threatBalance() const;
};

}  // namespace dialog
