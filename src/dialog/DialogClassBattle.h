#pragma once
// The negotiation between a hostile encounter and a battle: the opposing captain hails the
// player, who may fight, bribe, beg, threaten, pay compensation, use a bounty hunter's free
// pass or back off, as the situation (the context) allows. Every way out either pushes a
// battle or pacifies the captain.
//
// The opener makes it, then sets character and context (and as it needs defaultText,
// faction, questBattle, popPreviousScene) before its first update.

#include <memory>
#include <string>
#include <vector>

#include "dialog/DialogPrompt.h"

namespace qor::tools {
class Point;
}
namespace definitions::character {
class PlayerDefinition;
}

namespace dialog {

class DialogClassBattle : public DialogPrompt {
public:
    CORE_CLASS(DialogClassBattle, "dialog.DialogClassBattle", DialogPrompt)

    static constexpr int BRIBE_PER_LEVEL = 125;
    static constexpr int MISTAKE_PACIFIED_TICKS = 500;

    static std::shared_ptr<DialogClassBattle> create();
    void construct();

    std::string player_overlay;
    std::shared_ptr<qor::tools::Point> player_position;
    std::string enemy_overlay;
    std::shared_ptr<qor::tools::Point> enemy_position;
    bool popPreviousScene = true;  // a fight from the docked scene leaves the port first
    int compensation = 0;          // written by buildCompensationString
    bool questBattle = false;
    std::string faction;  // the opposing faction's short name: the entry of every quote
    std::string context;  // "beingattacked", "caughtdocking", "bountyhunted", ...

    void _init() override;
    void _update() override;

    virtual int beg1Respect() const;
    virtual int beg2Respect() const;
    virtual int beg3Respect() const { return 200; }
    virtual std::string getText(const std::string& key) const;
    virtual int bribeContractAmount() const { return fullBribeAmount(); }
    virtual int fullBribeAmount() const;
    virtual int halfBribeAmount() const { return fullBribeAmount() / 2; }
    virtual std::string buildCompensationString();
    virtual std::string buildFreePassString() const;

    // The opening text and answers of the context.
    std::string openingText() const;
    std::vector<std::string> openingOptions();

private:
    int level() const;
    std::shared_ptr<definitions::character::PlayerDefinition> player() const;
    void disableWhen(const std::string& name, bool cannot);
    void pacify();
    void fight();
    void showBribing();
    void showBegging();
    void showThreatening();
    bool answerThreat();
    bool answerPlea();
    bool answerBribe();
};

}  // namespace dialog
