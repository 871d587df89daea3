#pragma once
// The screen on which the player names a new captain: the campaign's character picture, the
// name as it is typed (letters and spaces, at most 16, each word capitalised), a line and a
// paragraph about the character, OK and Cancel. OK or Enter hands the name on to the choice
// of campaign or free trade; Cancel gives the main menu its own buttons again.

#include <memory>
#include <string>
#include <vector>

#include "screens/InterfaceBase.h"

namespace menu {

class CreateProfileMenu : public screens::InterfaceBase {
public:
    CORE_CLASS(CreateProfileMenu, "menu.CreateProfileMenu", screens::InterfaceBase)

    static constexpr std::size_t MAX_NAME = 16;
    static constexpr int BLINK_PERIOD = 80;  // the cursor shows in the later half of each period
    static constexpr int BLINK_ON_AFTER = 40;
    static constexpr const char* PLACEHOLDER = "(Enter Name)";
    static constexpr const char* LIMIT_NOTE = "16 characters at most";
    // Every new captain plays Derader Dava (her face, her story, the name the talks call her):
    // the screen says what the typed name is for.
    static constexpr const char* ROLE_NOTE = "You play Derader Dava: the name above is your profile's.";
    static constexpr double LIMIT_NOTE_X = 150;  // right of the longest name, on the name's line
    static constexpr double NAME_Y = -143;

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
    Ptr limitDisplay;  // shown while the name is full

    void _update() override;
    void _remove() override {}
    virtual Ptr createInput(const std::string& label);

    // The name after this tick's key presses, taken in order: space and the letter keys append
    // (a full name takes no more), Backspace drops the last character, each word starts upper
    // case and the rest is lower case.
    void type();

private:
    Ptr addText(const std::string& line, int size, double dx, double dy);
    void typeKey(int code);
    void showName();
    void close();
};

}  // namespace menu
