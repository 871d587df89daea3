#include "init/DownloadableLoader.h"

#include <algorithm>
#include <utility>

#include "base/WorldData.h"
#include "core/StaticReset.h"
#include "menu/MainMenu.h"
#include "platform/Lib.h"
#include "qor/Machine.h"
#include "qor/audio/GameSound.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheet.h"
#include "scenes/Loader.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace init {

namespace {
// The sheet tables read by startEarly, for the next loader.
std::shared_ptr<qor::resource::SpriteSheetCollection> readEarly;
CORE_RESET([] { readEarly = nullptr; });
}  // namespace

std::shared_ptr<DownloadableLoader> DownloadableLoader::create() {
    auto loader = std::make_shared<DownloadableLoader>();
    loader->construct();
    return loader;
}

const std::vector<std::string>& DownloadableLoader::keptSheets() {
    static const std::vector<std::string> names = {"interface", "icons",  "particles", "portraits", "portrait-frame",
                                                   "galaxy",    "battle", "battlespecific"};
    return names;
}

bool DownloadableLoader::keepInMemory(const std::string& name) {
    const auto& kept = keptSheets();
    return std::find(kept.begin(), kept.end(), name) != kept.end();
}

void DownloadableLoader::startEarly() {
    readEarly = qor::resource::SpriteSheetCollection::create();
    for (const char* picture : PICTURES)
        if (const auto image = qor::resource::Resources::getImage(picture))
            if (const auto sheet = image->spriteSheet.lock()) sheet->requestDecode();
}

qor::game::Entity::Ptr DownloadableLoader::barPicture(const char* image) {
    auto bar = qor::game::Entity::create();
    bar->setImage(qor::resource::Resources::getImage(image));
    bar->position->x = gameWidth / 2.0;
    bar->position->y = (gameHeight - 3) - bar->getHeight() / 2;
    bar->scaleX = backing->scaleX;
    bar->scaleY = backing->scaleY;
    return bar;
}

void DownloadableLoader::initialise() {
    // The tables read before the window opened, unless another collection has come since.
    auto sheets = std::exchange(readEarly, nullptr);
    if (!sheets || sheets != qor::resource::SpriteSheetCollection::ssc)
        sheets = qor::resource::SpriteSheetCollection::create();
    backing = qor::game::Entity::create();
    backing->setImage(qor::resource::Resources::getImage(PICTURES[0]));
    backing->position->x = gameWidth / 2.0;
    backing->position->y = gameHeight / 2.0;
    backing->scaleX = gameWidth / 800.0;
    backing->scaleY = backing->scaleX;
    if (gameWidth > 800) backing->position->y -= backing->getHeight() * (backing->scaleY - 1) / 2 - 20;
    loadbarBacking = barPicture(PICTURES[1]);
    loadbar = barPicture(PICTURES[2]);
    spriteSheetsToLoad.clear();
    for (const auto& sheet : sheets->sheets) sheet->keepInMemory = true;
    // Of a sheet cut into pages only the first is kept: it holds the small frames most
    // screens share, while each other page serves a screen or two. Those are decoded where a
    // scene draws from them (the menu's while this scene runs) and go with the scene.
    for (const auto& sheet : sheets->sheets)
        if (!keepInMemory(sheet->name) || sheet->page > 0) sheet->keepInMemory = false;
    for (const auto& sheet : sheets->sheets)
        if (sheet->keepInMemory) spriteSheetsToLoad.push_back(sheet);
    // The loader's own pictures are there for its first frame; the workers decode the kept
    // sheets and the menu's meanwhile, and each kept sheet is made ready in its turn.
    for (const auto& entity : {backing, loadbarBacking, loadbar})
        if (const auto image = entity->getImage())
            if (const auto sheet = image->spriteSheet.lock()) sheet->reload();
    picturesAhead_.start(sheetsToDecode());
}

std::vector<std::shared_ptr<qor::resource::SpriteSheet>> DownloadableLoader::sheetsToDecode() const {
    std::vector<std::shared_ptr<qor::resource::SpriteSheet>> sheets(spriteSheetsToLoad.begin(),
                                                                   spriteSheetsToLoad.end());
    // Another scene in the menu's place says what it draws once it is made.
    if (makeMenu) return sheets;
    for (auto& sheet : ::menu::MainMenu::sheetsBeforeSetUp()) sheets.push_back(std::move(sheet));
    return sheets;
}

void DownloadableLoader::_update() {
    if (ticks == SOUND_TICK)
        for (const auto& name : scenes::Loader::soundNames()) qor::audio::GameSound::get(name);
    if (menu_) {
        handOver();
    } else {
        // The ticks between the sheets' turns make the pages the workers have done ready, a
        // few milliseconds' worth each; waiting for its pictures, the game takes each in its turn.
        if (platform::Lib::realTime()) picturesAhead_.step(0, false);
        if (ticks > FIRST_SHEET_TICK && ticks % SHEET_INTERVAL == 0) loadNextSheet();
    }
    clipBar();
}

void DownloadableLoader::loadNextSheet() {
    if (spriteSheetsToLoad.empty()) {
        handOver();
        return;
    }
    // Against the real clock a sheet the workers have not done yet waits for a later turn.
    const auto sheet = spriteSheetsToLoad.front();
    if (platform::Lib::realTime() && !sheet->takeDecoded()) return;
    spriteSheetsToLoad.pop_front();
    sheet->reload();
    ++loadProgress;
}

void DownloadableLoader::handOver() {
    if (handedOver_) return;
    const auto m = machine.lock();
    if (!menu_) {
        base::WorldData::loadDone = true;
        base::WorldData::getSingleton();
        menu_ = makeMenu ? makeMenu() : ::menu::MainMenu::create();
        if (!menu_ || !m) {
            handedOver_ = true;
            menu_ = nullptr;
            return;
        }
        // The menu's demonstration battle is set up here, under the full load bar, instead of
        // in a black pause once the loader has faded. Its set-up takes the pages decoded while
        // the bar filled and decodes those of the ships it picks.
        m->prepareScene(menu_);
        picturesAhead_.start(menu_->sheetsAhead());
    }
    // Against the real clock the menu waits under the full bar, a tick at a time, for the
    // rest of its pictures.
    if (!picturesAhead_.finish(!platform::Lib::realTime())) return;
    handedOver_ = true;
    const auto next = std::exchange(menu_, nullptr);
    picturesAhead_.clear();
    m->pushScene(next);
}


void DownloadableLoader::clipBar() {
    loadbar->viewportX2 = scenes::Loader::barEdge(*loadbar, static_cast<double>(loadProgress) / BAR_STEPS);
}

CORE_REGISTER(DownloadableLoader) {}

}  // namespace init
