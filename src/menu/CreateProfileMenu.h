#pragma once
// The screen on which the player names a new captain: the campaign's character picture, the
// name as it is typed (letters and spaces, at most 16, each word capitalised), a line and a
// paragraph about the character, OK and Cancel. OK or Enter hands the name on to the choice
// of campaign or free trade; Cancel gives the main menu its own buttons again.

#include <memory>
#include <string>
#include <vector>

#include "gui/InterfaceBase.h"

namespace menu {

class CreateProfileMenu : public gui::InterfaceBase {
public:
    CORE_CLASS(CreateProfileMenu, "menu.CreateProfileMenu", gui::InterfaceBase)

    static constexpr std::size_t MAX_NAME = 16;
    static constexpr int BLINK_PERIOD = 80;  // the cursor shows in the later half of each period
    static constexpr int BLINK_ON_AFTER = 40;
    static constexpr const char* PLACEHOLDER = "(Enter Name)";

    static std::shared_ptr<CreateProfileMenu> create();
    void construct();

    Ptr ok, cancel;
    std::string name;
    Ptr box;
    int curPortrait = 8;
    std::vector<std::string> portraits;
    Ptr realNameDisplay;
    Ptr bigPortrait;
    bool nameSet = false;
    bool closing = false;  // OK, Enter or Cancel has been taken; the screen is fading out

    void _update() override;
    void _remove() override {}
    virtual Ptr createInput(const std::string& label);

    // The name after this tick's keys: space and the letter keys append, Backspace drops the
    // last character, each word starts upper case and the rest is lower case.
    void type();

private:
    void showName();
    void close();
};

}  // namespace menu
