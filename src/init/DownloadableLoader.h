#pragma once
// The program's first scene: a backdrop and a load bar while the game gets ready. In its
// 80th tick it registers the game's sounds; from tick 105 it makes one resident sprite sheet
// (keptSheets) ready every fifth tick (the bar grows by a 25th each time); when none is left
// it builds the world, sets the main menu up and pushes it once the menu's pictures are
// ready, and the menu covers it for the rest of the run.
//
// Worker threads decode from its first tick, in the order they are wanted: the resident
// sheets, then what the menu shows, then what the menu's battle brings once it fights; against
// the real clock each tick makes a few milliseconds' worth of their pages ready, so that the
// hand-over finds the menu's pictures in.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"
#include "qor/game/Scene.h"
#include "qor/resource/DecodeQueue.h"

namespace qor::resource {
class SpriteSheet;
}

namespace init {

class DownloadableLoader : public qor::game::Scene {
public:
    CORE_CLASS(DownloadableLoader, "init.DownloadableLoader", qor::game::Scene)

    static constexpr int SOUND_TICK = 80;
    static constexpr int FIRST_SHEET_TICK = 100;  // sheets load in the ticks after it, every 5th
    static constexpr int SHEET_INTERVAL = 5;
    static constexpr int BAR_STEPS = 25;  // the bar is full after this many sheets

    static std::shared_ptr<DownloadableLoader> create();
    // Before the window opens: reads the sheet tables and sets the workers on the loader's
    // own pictures, so that its first frame waits for neither. The next loader takes them.
    static void startEarly();

    std::deque<std::shared_ptr<qor::resource::SpriteSheet>> spriteSheetsToLoad;
    int loadProgress = 0;
    qor::game::Entity::Ptr backing;
    qor::game::Entity::Ptr loadbar;
    qor::game::Entity::Ptr loadbarBacking;

    void initialise() override;
    void _update() override;
    // The sheets that stay resident across scene changes, by name: the interface, the
    // icons, the particles, the portraits, and the galaxy's and the battle's own sheets.
    // Every other picture is loaded when a scene draws it.
    static const std::vector<std::string>& keptSheets();
    virtual bool keepInMemory(const std::string& name);

    // What the hand-over pushes, when set; the main menu otherwise.
    static inline std::function<std::shared_ptr<qor::game::Scene>()> makeMenu;

private:
    // The backdrop, the bar's frame and the bar: the loader's own pictures.
    static constexpr const char* PICTURES[] = {"menu0001.png", "loadbar-backing.png", "loadbar1.png"};

    bool handedOver_ = false;  // the menu is pushed once, however long this scene runs on
    std::shared_ptr<qor::game::Scene> menu_;  // made and set up, waiting for its pictures
    // The pages the workers decode ahead: until the hand-over those the loader and the menu
    // will want, then the menu's own.
    qor::resource::DecodeQueue picturesAhead_;
    qor::game::Entity::Ptr barPicture(const char* image);
    void loadNextSheet();
    // Builds the world, makes the menu and sets it up, then pushes it once its pictures are
    // ready.
    void handOver();
    // The sheets the workers start on: the resident ones, then the main menu's.
    std::vector<std::shared_ptr<qor::resource::SpriteSheet>> sheetsToDecode() const;
    void clipBar();
};

}  // namespace init
