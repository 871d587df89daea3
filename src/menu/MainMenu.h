#pragma once
// The main menu: a frame, the logo and one set of buttons at a time (Start, Options, Quit;
// the options; or a panel of the profile menus) over a demonstration battle that fights on
// by itself. A change of button set fades the old set out and slides the new one in. The
// menu also starts the version check, opens the game-data store and the saved options and
// profiles, plays the theme and then the galaxy music, and fades in from black.

#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"
#include "scenes/BattleScene.h"

namespace gui {
class TickBox;
}
namespace base {
class SavedData;
}
namespace definitions::character {
class PlayerDefinition;
}

namespace menu {

class HorizSlider;

class MainMenu : public scenes::BattleScene {
public:
    CORE_CLASS(MainMenu, "menu.MainMenu", scenes::BattleScene)

    using Ptr = qor::game::Entity::Ptr;
    using Profiles = std::vector<std::shared_ptr<definitions::character::PlayerDefinition>>;

    static inline bool betaChanges = true;  // read by the battle's ships
    static double backx();                  // x of every menu's Back button
    static constexpr double backy = 523;
    static constexpr double layoutY = 50;    // the button columns hang this far below the frame
    static constexpr const char* IN_USE_HEADING = "Saved Games In Use";
    static constexpr const char* UNLOCKED_HEADING = "Saved Games Not Locked";
    static constexpr int COVER_TICKS = 200;  // the black cover stays this long, then fades
    static constexpr double COVER_FADE = 0.002;
    static constexpr const char* THEME = "theme-music.mp3";
    static constexpr const char* LOOP_MUSIC = "galaxy0000.mp3";

    static std::shared_ptr<MainMenu> create();
    // The pages the menu draws that are known before it is made: its backdrop, frame,
    // buttons and logo, its battle's field, and what that battle's fight brings, in that
    // order. The loader has them decoded while its bar fills.
    static Sheets sheetsBeforeSetUp();

    Ptr play, quit, options, back;
    Ptr logo, frame, fadeBacking;
    std::shared_ptr<gui::TickBox> fullScreen;
    bool fullScreenShown = false;  // the tick as last shown or clicked
    bool themePlayed = false;
    std::shared_ptr<HorizSlider> soundSlider, musicSlider;
    std::vector<Ptr> oldButtons;
    // Every entity given to registerButtons that is still in the scene, held weakly.
    std::vector<std::weak_ptr<qor::game::Entity>> allButtons;
    // The saved options and profiles; profiles() is their very list.
    std::shared_ptr<base::SavedData> savedData;

    Profiles& profiles();

    void initialise() override;
    void _update() override;
    void handlePop() override;

    virtual void addBackground();
    virtual Ptr button(const std::string& text);
    virtual std::vector<Ptr> optionButtons();
    virtual void setupButtons();
    virtual void registerButtons(const std::vector<Ptr>& buttons);

    // The menu being updated now, if the scene being updated is one.
    static std::shared_ptr<MainMenu> current();

private:
    // What the save folder's lock found (another copy of the game holds the saves, or nothing
    // there can be locked): the player is told before the menu's buttons come, with the
    // notice's OK.
    void tellFolder(const std::string& heading, const std::string& text);

    std::weak_ptr<qor::game::Entity> saveNotice;  // the notice of the last options save, shown
    std::string optionsText() const;
    void takeOptions(const std::string& before);
    void playMusic();
};

}  // namespace menu
