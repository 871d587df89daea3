#pragma once
// The notice of a level gained, opened by the map. "See Profile" closes it at once and opens
// the display's "Player" tab in a battle or on the map; "OK" only closes it.

#include <memory>
#include <string>

#include "dialog/Notify.h"

namespace gui {

class LevelUpNotify : public dialog::Notify {
public:
    CORE_CLASS(LevelUpNotify, "gui.LevelUpNotify", dialog::Notify)

    static std::shared_ptr<LevelUpNotify> create();

    void _init() override;
    std::string getTitle() override;
    std::string text() override { return "Go to the player profile to distribute new skill points."; }
    std::string otherName() override { return "See Profile"; }
    void _otherHit() override;
};

}  // namespace gui
