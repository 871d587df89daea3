/*
 * Gives a game scene its world data, its save sign and its per-tick dialog check, and gathers
 * sprite sheets for decoding ahead of use. The static add functions append to a list the caller
 * owns. A picture's name is looked up as an image, whose weak link leads to its sheet, while a
 * page is found by its sheet name in the global collection. The list may hold the same sheet more
 * than once.
 */
#include "scenes/GameScene.h"

#include "base/WorldData.h"
#include "core/Trace.h"
#include "definitions/character/PlayerDefinition.h"
#include "dialog/DialogContainer.h"
#include "gui/QuitToMenu.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/templates/SavingIndicator.h"
#include "scenes/DialogScene.h"

namespace scenes {

namespace {
constexpr int BYTES_PER_MEGABYTE = 1048576;
}

// The two steps belong together: worldData is filled by construct, so a scene made with
// make_shared alone would still hold a null one.
std::shared_ptr<GameScene> GameScene::create() {
    auto scene = std::make_shared<GameScene>();
    scene->construct();
    return scene;
}

void GameScene::construct() {
    Scene::construct();
    worldData = base::WorldData::getSingleton();
}

void GameScene::initialise() { savingIndicator = qor::templates::SavingIndicator::create(); }

void GameScene::_update() {
    updateSpriteSheetDisplay();
    DialogScene::updateCreation();
}

// The match is a case-sensitive substring test: "ship" picks both "ship1" and "bigship", and an
// empty text picks every sheet. Without a sheet collection nothing happens.
void GameScene::preload(const std::string& text) {
    const auto& collection = qor::resource::SpriteSheetCollection::ssc;
    if (!collection) return;
    for (const auto& sheet : collection->sheets) {
        if (sheet->name.find(text) == std::string::npos) continue;
        CORE_TRACE("preloading: " + sheet->name);
        sheet->reload();
    }
}

void GameScene::preloadPictures() {
    // There is no test of `loaded` here: reload is called on each sheet in the list, whatever its
    // state.
    for (const auto& sheet : sheetsShown()) sheet->reload();
}

std::vector<std::string> GameScene::getSpriteSheetText() {
    std::vector<std::string> lines;
    const auto& collection = qor::resource::SpriteSheetCollection::ssc;
    if (!collection) return lines;
    for (const auto& sheet : collection->sheets) {
        if (!sheet->loaded) continue;
        lines.push_back(sheet->name + "," + std::to_string(sheet->vmemUsed() / BYTES_PER_MEGABYTE));
    }
    return lines;
}

void GameScene::addSheetOf(Sheets& sheets, std::string_view frame) {
    const auto image = qor::resource::Resources::getImage(frame);
    // A name without an image, or an image whose sheet is gone, adds nothing and reports nothing.
    // No check is made for a sheet already in the list.
    if (auto sheet = image ? image->spriteSheet.lock() : nullptr) sheets.push_back(std::move(sheet));
}

void GameScene::addSheetsOf(Sheets& sheets, std::initializer_list<std::string_view> frames) {
    for (const auto frame : frames) addSheetOf(sheets, frame);
}

void GameScene::addPagesOf(Sheets& sheets, std::string_view sheetName) {
    const auto& collection = qor::resource::SpriteSheetCollection::ssc;
    if (!collection) return;
    // The name must match exactly, and the loop runs on after a hit because several pages can
    // share one sheet name.
    for (const auto& sheet : collection->sheets)
        if (sheet->name == sheetName) sheets.push_back(sheet);
}

void GameScene::addHudSheets(Sheets& sheets) {
    // Every page a HUD picture lies on, so that none is decoded while the scene sets itself up.
    addSheetsOf(sheets, {"main0001.png", "main0002.png", "minimizing-button-divider.png", "bigexperience-front.png",
                         "bighealth-front.png", "abilitycapleft.png", "abilitycapright.png", "abilitybacking0001.png",
                         "abilitybacking0002.png", "abilitysinglecontainerbottom.png", "largeicon-wipe.png",
                         "tab-menu-icon.png", "backgrounda0000.png"});
    // These names stand for whole runs of frames, so they go through addFramesOf; the list above
    // names single pictures.
    for (const char* frames : {"active.png", "inuse.png", "icon-selected.png", "foregrounda.png", "scanlines.png"})
        addFramesOf(sheets, frames);
    const auto player = base::WorldData::runningPlayer();
    // Without a running player or a portrait name there is no face to add, but the panel and icon
    // sheets are already in the list by then.
    if (!player || player->portraitName.empty()) return;
    // The HUD's portrait shows a face's frames where it has them (the campaign captain's face
    // moves), else its one picture.
    const std::string face = player->portraitName + ".png";
    if (!addFramesOf(sheets, face)) addSheetOf(sheets, face);
}

// The result tells whether a frame list exists, not whether a sheet was added. It is still true
// when no frame in the list has a sheet, and addHudSheets then does not try the single picture.
bool GameScene::addFramesOf(Sheets& sheets, const std::string& frames) {
    const auto images = qor::resource::Resources::getImageArray(frames, true);
    if (!images) return false;
    for (const auto& image : *images) {
        auto sheet = image ? image->spriteSheet.lock() : nullptr;
        // Only the last sheet added is compared, which is enough to fold a run of frames on one
        // page: frames on pages A, A, B add A and B, while A, B, A adds A twice.
        if (sheet && (sheets.empty() || sheets.back() != sheet)) sheets.push_back(std::move(sheet));
    }
    return true;
}

void GameScene::showSaveSign(bool succeeded) {
    // The sign belongs to whichever scene is current at the time of the call. The cast gives null
    // when that scene is not a GameScene, and no sign is shown.
    const auto scene = std::dynamic_pointer_cast<GameScene>(qor::Machine::currentScene);
    // The menu tells a failed save in words, in a notice under the sign's corner: there the sign
    // would only sit on the menu's frame.
    if (gui::QuitToMenu::isMainMenu(scene.get())) return;
    if (scene && scene->savingIndicator) scene->savingIndicator->showSave(succeeded);
}

bool GameScene::hasDialogScene() { return !entities->every<dialog::DialogContainer>()->empty(); }

CORE_REGISTER(GameScene) { CORE_ADD_FIELDS(GameScene, worldData, savingIndicator, spriteSheetEntities) }

}  // namespace scenes
