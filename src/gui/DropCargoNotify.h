#pragma once
// The prompt that offers the player, in a battle, to throw the whole cargo overboard in
// order to flee: "Drop Cargo" empties the hold, drops five crates by the player's ship and
// starts the flight of every ship of the player's side; "Cancel" does nothing. While it is
// open the battle stands still. A flee device of the battle raises it (battle::ShipDisplay).

#include <memory>
#include <string>

#include "gui/Notify.h"

namespace gui {

class DropCargoNotify : public Notify {
public:
    // Registered as "battle.DropCargoNotify", its name before it moved here: JSON naming it reads
    // back as this class (docs/architecture.md, names registered under another package).
    CORE_CLASS(DropCargoNotify, "battle.DropCargoNotify", Notify)

    static constexpr int CRATES = 5;

    static std::shared_ptr<DropCargoNotify> create();

    std::string getTitle() override { return "Drop Cargo"; }
    std::string text() override { return "Dropping all of your commodities will allow you to flee quickly."; }
    std::string okName() override { return "Cancel"; }
    std::string otherName() override { return "Drop Cargo"; }
    void _otherHit() override;
};

}  // namespace gui
