#pragma once
// Lying hidden at an asteroid field or a dead world while wanted: the wanted level falls by 10
// a tick and a bar shows how much of it is gone. Once it is gone, or on "Leave", the ship
// takes off, back to the system's map, and the world clock jumps ahead. While hiding, a
// timer may bring a visitor: an ambush, a bounty hunter, a smuggler or a fixer who clears
// the wanted level for money, each a prompt in front of this one.

#include <memory>
#include <string>
#include <vector>

#include "dialog/DialogPrompt.h"

namespace base {
class WorldData;
}
namespace definitions::world {
class SpaceMapDefinition;
}
namespace screens {
class Bar;
}

namespace dialog {

class DialogClassHidingOut : public DialogPrompt {
public:
    CORE_CLASS(DialogClassHidingOut, "dialog.DialogClassHidingOut", DialogPrompt)

    static constexpr int WANTED_FALL = 10;
    static constexpr int CLOCK_JUMP = 3000;
    static constexpr double EVENT_ODDS = 0.1;
    static constexpr double EVENTS_UNTIL = 0.95;
    enum EventKind { AMBUSH = 0, BOUNTY_HUNTER = 1, ILLEGAL_GOODS = 2, CLEAR_WANTED = 3, EVENT_KINDS = 4 };

    static std::shared_ptr<DialogClassHidingOut> create();
    void construct();

    std::shared_ptr<screens::Bar> hidingOutProgress;
    int startingWantedLevel = 0;
    int currentWantedLevel = 0;
    std::shared_ptr<base::WorldData> worldData;
    int hideoutEventTimer = 0;
    std::vector<int> eventsRaised;
    std::shared_ptr<DialogPrompt> subPrompt;
    std::shared_ptr<definitions::world::SpaceMapDefinition> def;

    void _init() override;
    void _update() override;
    void show() override;
    void hide() override;
    std::string getTitleIcon() const override { return ""; }
    // A visitor of a kind drawn at random, unless that kind came already during this stay.
    virtual void triggerHideoutEvent();
    // The visitor of that kind, in front of this prompt; none when it cannot come.
    virtual std::shared_ptr<DialogPrompt> raiseEvent(int kind);

private:
    void leave();
    void showAll(bool visible);
};

}  // namespace dialog
