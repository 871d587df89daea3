#pragma once
// The last step of a new captain: two pictures, the story campaign above and free trade
// below. A click fades both out; 20 ticks later the new profile is made, added to the saved
// profiles, written to "save.dat" and its game started. When it cannot be written, the
// player is asked first whether to play it unsaved. Back returns to the name screen with the
// name typed.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace definitions::character {
class PlayerDefinition;
}

namespace menu {

class MainMenu;

class SelectFreeTradeMenu : public qor::game::Entity {
public:
    CORE_CLASS(SelectFreeTradeMenu, "menu.SelectFreeTradeMenu", qor::game::Entity)

    static constexpr int START_DELAY = 20;  // ticks from the click to the start
    static constexpr double BACK_GAP = 12;  // between Back and the lower card

    static std::shared_ptr<SelectFreeTradeMenu> create();

    std::string name;
    std::string portraitName;
    Ptr top;     // the campaign
    Ptr bottom;  // free trade
    Ptr back;
    int over = 0;
    bool overFreeTrade = false;

    void _init() override;
    void _update() override;
    void _remove() override;
    virtual void runGame(bool freeTrade);

private:
    using Profile = std::shared_ptr<definitions::character::PlayerDefinition>;
    void makeBack();
    void fadeOutAll();
    void choose(bool freeTrade);
    void goBack();
    // The new captain could not be saved: the player says whether to play it anyway.
    static void askToPlayUnsaved(MainMenu& menu, const Profile& player);
};

}  // namespace menu
