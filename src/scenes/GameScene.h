#pragma once
// The game-side base of the scenes that show the game world (galaxy map, docked scene,
// dialogs, battle, and through the battle the main menu's demonstration fight). Every such
// scene holds the world state, shows the outcome of a save in its corner and, once per tick,
// opens the next dialog that game code queued while no panel was open. It can also reload
// sprite sheets by name, which the battle does for its own pictures.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qor/game/Entity.h"
#include "qor/game/Scene.h"

namespace base {
class WorldData;
}
namespace qor::templates {
class SavingIndicator;
}
namespace qor::resource {
class SpriteSheet;
}

namespace scenes {

class GameScene : public qor::game::Scene {
public:
    CORE_CLASS(GameScene, "scenes.GameScene", qor::game::Scene)

    using Sheets = std::vector<std::shared_ptr<qor::resource::SpriteSheet>>;

    static std::shared_ptr<GameScene> create();
    // Takes the world as it stands: a game scene is made only once the world exists.
    void construct();

    std::shared_ptr<base::WorldData> worldData;
    std::shared_ptr<qor::templates::SavingIndicator> savingIndicator;
    std::vector<std::shared_ptr<qor::game::Entity>> spriteSheetEntities;  // kept for a sheet display

    void initialise() override;
    void _update() override;
    // Reloads every sprite sheet whose name contains the text.
    virtual void preload(const std::string& text);
    // Decodes every sheet that the scene's entities show, at the end of the set-up: the
    // scene's ticks then decode no picture.
    void preloadPictures();
    // The on-screen sheet display is switched off in the shipped game.
    virtual void updateSpriteSheetDisplay() {}
    // One "name,megabytes" line per loaded sheet, for diagnostics.
    virtual std::vector<std::string> getSpriteSheetText();
    // A scripted dialog is showing in this scene.
    virtual bool hasDialogScene();

    // Adds the sheet that holds the frame, when there is one.
    static void addSheetOf(Sheets& sheets, std::string_view frame);
    static void addSheetsOf(Sheets& sheets, std::initializer_list<std::string_view> frames);
    // Adds the sheets that hold a picture's frames; false when it has no frames.
    static bool addFramesOf(Sheets& sheets, const std::string& frames);
    // Adds every page of the sheet of that name.
    static void addPagesOf(Sheets& sheets, std::string_view sheetName);
    // The heads-up display's pages: its panels, its icons, the portraits' backdrops and the
    // running captain's face.
    static void addHudSheets(Sheets& sheets);
    // The saving sign of the running scene shows how a save went (the saved data's sign).
    static void showSaveSign(bool succeeded);
};

}  // namespace scenes
