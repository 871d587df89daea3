#pragma once
// A prompt open over any screen: a notice is closed with its one answer; a hostile captain's
// challenge is met by fighting when the captain's ship can take the enemy on, and else by a
// bribe it can pay or a plea; a chance encounter is answered with its first open answer.

#include <memory>

#include "Pilot.h"

namespace dialog {
class DialogPrompt;
class DialogClassBattle;
}

namespace campaign {

class PromptPilot : public Pilot {
public:
    using Pilot::Pilot;
    bool act() override;

    // The prompt in front, or null.
    static std::shared_ptr<dialog::DialogPrompt> front();
    // Whether a fight with the captain met can be won by the ship flown now.
    static bool canWin(const dialog::DialogClassBattle& prompt);
    // Whether the hull is down to where another fight would end it.
    static bool battered();
    static constexpr double BATTERED = 0.5;
    static constexpr int BRIBE_A_LEVEL = 125;  // the large bribe asked, for each of the captain's levels

private:
    bool answer(const dialog::DialogPrompt& prompt);
    bool pick(const std::vector<std::string>& names);
};

}  // namespace campaign
