#pragma once
// The question whether to leave the game for the main menu, asked by the display's menu
// button. It says what quitting keeps: the captain's last save, where and how long ago by
// the program's clock, or that nothing of him has been saved. "Quit" pops the game's scenes
// one by one down to the main menu, which lies below every game scene; "Cancel" only closes
// it.

#include <functional>
#include <memory>
#include <string>

#include "dialog/Notify.h"

namespace qor::game {
class Scene;
}

namespace gui {

class QuitToMenu : public dialog::Notify {
public:
    CORE_CLASS(QuitToMenu, "gui.QuitToMenu", dialog::Notify)

    static std::shared_ptr<QuitToMenu> create();

    std::string getTitle() override;
    std::string text() override;
    std::string okName() override { return "Cancel"; }
    std::string otherName() override { return "Quit"; }
    void _otherHit() override;

    // How long ago that many milliseconds were: "less than a minute ago", "7 minutes ago",
    // "1 hour 5 minutes ago".
    static std::string ago(int ms);

    // Whether the scene is the main menu (whose demonstration battle runs behind it).
    static bool isMainMenu(const qor::game::Scene* scene);
    // Pops the current scene until the main menu is on top, running beforeEachPop first
    // each time. Stops too when a pop leaves the current scene as it was (no main menu
    // below: the machine keeps its last scene).
    static void popToMainMenu(const std::function<void()>& beforeEachPop = nullptr);

private:
    // What quitting keeps of the running captain, "" without saved games.
    static std::string whatIsKept();
};

}  // namespace gui
