#include "scenes/BattleScene.h"

// The battle scene's set-up (the rest of the class is in BattleScene.cpp): the sheets it
// needs ahead, the background, asteroids, wrecks and props, the move buttons and music, the
// player's ship and the enemy formation.

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "battle/Ship.h"
#include "battle/ShipPictures.h"
#include "core/PlainRandom.h"
#include "core/RandomAside.h"
#include "core/Trace.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "gui/EnemyPortrait.h"
#include "gui/PlayerUserInterface.h"
#include "objects/Asteroid.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/audio/GameSound.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Random.h"

namespace scenes {

namespace {
constexpr double BACKGROUND_WIDTH = 800;
constexpr double FIELD_HEIGHT = 600;
constexpr double PLAYER_START_X = 200, PLAYER_START_Y = 390;
constexpr double PLAYER_START_DX = 0.2, ENEMY_START_DX = 0.6;
constexpr double ENEMY_START_X = -100, ENEMY_START_Y = 250;
constexpr double ATTACKING_SHIFT = 800, DIVE_HEIGHT = 300;
constexpr int DEMO_FLAGSHIP_LEVEL = 30, DEMO_ESCORT_LEVEL = 5;
constexpr int MOVE_BUTTON_Y = 300;
constexpr int FIRST_ASTEROID = 4, LAST_NEAR = 10, LAST_MIDDLE = 20, LAST_ASTEROID = 24;
// The middle-ground props, one of which the set-up may pick.
constexpr std::array<std::string_view, 4> PROPS = {"middlegroundprop1.png", "middlegroundprop2.png",
                                                   "middlegroundprop3.png", "middlegroundprop4.png"};

// A frame int(random x n) of the frames, kept below n: our generator can give 1.
std::shared_ptr<qor::flash::display::Image> randomFrame(const std::string& name, int n) {
    const auto frames = qor::resource::Resources::getImageArray(name);
    if (!frames || frames->empty()) return nullptr;
    const int pick = std::min(static_cast<int>(core::PlainRandom::next() * n), n - 1);
    return (*frames)[static_cast<std::size_t>(std::min(pick, static_cast<int>(frames->size()) - 1))];
}

std::shared_ptr<objects::Asteroid> makeAsteroid(const std::shared_ptr<qor::flash::display::Image>& image,
                                                const std::string& layer, double dx, double depth, double width) {
    auto asteroid = objects::Asteroid::create();
    asteroid->setImage(image);
    asteroid->setLayerByName(layer);
    asteroid->dx = dx;
    asteroid->depth = depth;
    asteroid->scaleOnDepth = false;
    asteroid->setX(core::PlainRandom::next() * width);
    asteroid->setY(core::PlainRandom::next() * FIELD_HEIGHT);
    return asteroid;
}
}  // namespace

// ---- Set-up ------------------------------------------------------------------------------

void BattleScene::initialise() {
    if (const auto frames = qor::resource::Resources::getImageArray("move.png")) moveButtonImages = *frames;
    preload("battlespecific");
    // The masks that cut the hulls' damage are used in the battle's ticks.
    battle::Ship::copyEraseMasks();
    GameScene::initialise();
    std::shared_ptr<definitions::character::PlayerDefinition> player;
    if (!mainMenu && worldData) player = worldData->player;
    if (cannotStage(player)) {
        abandoned = true;
        return;
    }
    if (!mainMenu) createMoveButtons();
    if (player && enemy) chooseMusic(player);
    qor::Config::windowHeight = qor::Config::gameWindowHeight;
    qor::Config::windowWidth = qor::Config::gameWindowWidth;
    createBackground();
    const auto& light = LIGHT[static_cast<std::size_t>(clampBackground(backgroundNumber))];
    coloring.assign(light.begin(), light.end());
    createAsteroids();
    createWrecks();
    if (!mainMenu) playerUserInterface = gui::PlayerUserInterface::create(nullptr);
    allShips.clear();
    createPlayerShip(player);
    createEnemyShips();
    createProps();
    if (enemy) enemyPortrait = gui::EnemyPortrait::create(enemy);
    preloadPictures();
    // What the fight brings later is decoded here too: a battle entered through a scene
    // change has it already, but the menu's demonstration battle is set up under the
    // loader's bar with no change to decode ahead of it.
    Sheets fight;
    addFightSheets(fight);
    for (const auto& sheet : fight) sheet->reload();
    releaseUnusedProps();
}

void BattleScene::addFieldSheets(Sheets& sheets) {
    // The field's atlas (asteroids, wrecks, buttons, munitions, crates) and the backdrop.
    addSheetOf(sheets, "battle_fg0001.png");
    if (const auto frames = qor::resource::Resources::getImageArray("battle.png")) {
        const auto last = static_cast<int>(frames->size()) - 1;
        const auto& background = (*frames)[static_cast<std::size_t>(std::min(clampBackground(backgroundNumber), last))];
        if (auto sheet = background->spriteSheet.lock()) sheets.push_back(std::move(sheet));
    }
    // The prop the set-up shows if it shows one, picked now so that only its page is made
    // ready (each is about 9 MB); the set-up lets it go if it shows none.
    addSheetOf(sheets, propAhead());
}

std::string_view BattleScene::propAhead() {
    // Picked aside from the game's draws: the battle's own draws come out as before.
    if (nextProp == 0) {
        const core::RandomAside aside;
        nextProp = qor::tools::Random::randInt(1, static_cast<int>(PROPS.size()));
    }
    return PROPS[static_cast<std::size_t>(nextProp - 1)];
}

void BattleScene::addFightSheets(Sheets& sheets) {
    // Munitions, crates, sparks and explosions come from any page of the field's atlas and
    // of the effects, and the ships' fittings from any page of the icons.
    addPagesOf(sheets, "battle");
    addPagesOf(sheets, "particles");
    addPagesOf(sheets, "icons");
    addSheetsOf(sheets, {"erase0000.png", "erase0001.png", "erase0002.png", "smoke0000.png", "death-flash0000.png",
                         "critical_a0000.png", "escapepod.png", "escapepod_backing.png"});
}

BattleScene::Sheets BattleScene::sheetsAhead() const {
    Sheets sheets;
    if (initialised) {
        // A battle set up before it is shown (the menu's) keeps what its fight will bring.
        sheets = GameScene::sheetsAhead();
        addFightSheets(sheets);
        return sheets;
    }
    addFieldSheets(sheets);
    addFightSheets(sheets);
    if (!mainMenu) addHudSheets(sheets);
    if (enemy && !enemy->portraitName.empty()) addSheetOf(sheets, enemy->portraitName + ".png");
    if (!mainMenu) addSheetOf(sheets, "enemypanel.png");
    const auto player = mainMenu || !worldData ? nullptr : worldData->player;
    if (player && !player->ships.empty() && player->ships[0]) battle::ShipPictures::addSheets(sheets, *player->ships[0]);
    if (enemy)
        for (std::size_t i = 0; i < enemy->ships.size() && i < MAX_ENEMY_SHIPS; ++i)
            if (enemy->ships[i]) battle::ShipPictures::addSheets(sheets, *enemy->ships[i]);
    return sheets;
}

void BattleScene::releaseUnusedProps() {
    const auto shown = sheetsShown();
    for (const auto prop : PROPS) {
        const auto image = qor::resource::Resources::getImage(prop);
        const auto sheet = image ? image->spriteSheet.lock() : nullptr;
        if (sheet && std::find(shown.begin(), shown.end(), sheet) == shown.end()) sheet->clear(true);
    }
}

bool BattleScene::cannotStage(const std::shared_ptr<definitions::character::PlayerDefinition>& player) const {
    if (mainMenu) return false;
    if (!player || player->ships.empty() || !player->ships[0]) {
        CORE_TRACE("battle without a player ship: closed");
        return true;
    }
    if (!enemy || enemy->ships.empty() || !enemy->ships[0]) {
        CORE_TRACE("battle without an opponent's ship: closed");
        return true;
    }
    return false;
}

void BattleScene::createMoveButtons() {
    const auto frame = moveButtonImages.empty() ? nullptr : moveButtonImages[0];
    moveLeftButton = qor::game::Entity::create();
    moveLeftButton->setImage(frame);
    moveLeftButton->setIsScreenCoordinates(true);
    moveLeftButton->setX(moveLeftButton->getWidth() / 2);
    moveLeftButton->setY(MOVE_BUTTON_Y);
    moveLeftButton->setLayerByName("GUI");
    moveRightButton = qor::game::Entity::create();
    moveRightButton->setImage(frame);
    moveRightButton->setIsScreenCoordinates(true);
    moveRightButton->setX(qor::Config::gameWindowWidth - moveLeftButton->getWidth() / 2);
    moveRightButton->setY(MOVE_BUTTON_Y);
    moveRightButton->scaleX = -1;
    moveRightButton->setLayerByName("GUI");
}

void BattleScene::chooseMusic(const std::shared_ptr<definitions::character::PlayerDefinition>& player) {
    musicName = musicFor(player->level, enemy->targetShipLevel);
    // Read now: the first tick, which asks for it, reads no file.
    qor::audio::GameSound::getMusic(musicName);
}

void BattleScene::createBackground() {
    const double w = qor::Config::gameWindowWidth;
    auto background = qor::game::Entity::create();
    if (const auto frames = qor::resource::Resources::getImageArray("battle.png")) {
        const auto n = static_cast<int>(frames->size());
        background->setImage((*frames)[static_cast<std::size_t>(std::min(clampBackground(backgroundNumber), n - 1))]);
    }
    background->setHandleX(-1);
    background->setHandleY(-1);
    background->setX(0);
    background->setY(0);
    background->scaleX = background->scaleY = w / BACKGROUND_WIDTH;
    background->setLayerByName("Base");
    background->setIsScreenCoordinates(true);
    foregrounds.clear();
    for (int i = 0; i < 2; ++i) {
        auto strip = qor::game::Entity::create();
        strip->setImage(qor::resource::Resources::getImage("battle_fg0001.png"));
        strip->setHandleX(-1);
        strip->setHandleY(-1);
        strip->setX(w * i);
        strip->setY(0);
        strip->setLayerByName("Base");
        foregrounds.push_back(strip);
    }
}

void BattleScene::createAsteroids() {
    const double w = qor::Config::gameWindowWidth;
    const double skip = 0.2 + 0.8 * core::PlainRandom::next();
    for (int i = FIRST_ASTEROID; i <= LAST_ASTEROID; ++i) {
        if (core::PlainRandom::next() < skip) continue;
        if (i <= LAST_NEAR) {
            const auto image = randomFrame("asteroid.png", 4);
            makeAsteroid(image, "AfterPlayer", -(core::PlainRandom::next() / 2 + 0.75), 1.0, w);
        } else if (i <= LAST_MIDDLE) {
            const auto image = randomFrame("asteroid_bg.png", 4);
            makeAsteroid(image, "Background", -(core::PlainRandom::next() / 10 + 0.1), 0.5, w);
        } else {
            const auto image = randomFrame("asteroid_rbg.png", 2);
            makeAsteroid(image, "Base", -(core::PlainRandom::next() / 50 + 0.02), 0.2, w);
        }
    }
}

void BattleScene::createWrecks() {
    if (!(core::PlainRandom::next() > 0.8)) return;
    const int count = qor::tools::Random::randInt(0, 3);
    const auto frames = qor::resource::Resources::getImageArray("deadship.png");
    for (int i = 0; i < count; ++i) {
        const int frame = qor::tools::Random::randInt(0, 4);
        std::shared_ptr<qor::flash::display::Image> image;
        if (frames && !frames->empty())
            image = (*frames)[static_cast<std::size_t>(std::min(frame, static_cast<int>(frames->size()) - 1))];
        makeAsteroid(image, "Background", -(core::PlainRandom::next() / 2 + 0.1), 0.5, BACKGROUND_WIDTH);
    }
}

void BattleScene::createProps() {
    const int count = qor::tools::Random::randInt(0, 1);
    for (int i = 0; i < count; ++i) {
        // The draw that picked the prop before it was picked ahead is still made, so that the
        // set-up's draws keep their order.
        qor::tools::Random::randInt(1, static_cast<int>(PROPS.size()));
        makeAsteroid(qor::resource::Resources::getImage(propAhead()), "Middle",
                     -(core::PlainRandom::next() / 2 + 0.3), 0.75, BACKGROUND_WIDTH);
    }
    // The next battle picks its own.
    nextProp = 0;
}

void BattleScene::createPlayerShip(const std::shared_ptr<definitions::character::PlayerDefinition>& player) {
    playerShip = battle::CapitalShip::create();
    allShips.push_back(playerShip);
    if (mainMenu) playerShip->invincible = true;
    playerShip->placeFloatingAt(PLAYER_START_X, PLAYER_START_Y);
    const auto definition = mainMenu || !player ? definitions::ship::ShipDefinition::generateShipForLevel(DEMO_FLAGSHIP_LEVEL)
                                                : player->ships[0];
    if (definition) playerShip->setDefinition(definition);
    playerShip->dx = PLAYER_START_DX;
}

std::shared_ptr<definitions::ship::ShipDefinition> BattleScene::enemyDefinition(int pass, int shipNumber) const {
    if (enemy) return enemy->ships[static_cast<std::size_t>(shipNumber)];
    return definitions::ship::ShipDefinition::generateShipForLevel(pass == 0 ? DEMO_FLAGSHIP_LEVEL : DEMO_ESCORT_LEVEL);
}

void BattleScene::createEnemyShips() {
    const double rowHeight = formationRowHeight();
    int count = 0;
    for (int k = 0; k < MAX_ENEMY_SHIPS; ++k) {
        const int shipNumber = CREATION_ORDER[static_cast<std::size_t>(k)];
        if (enemy && static_cast<int>(enemy->ships.size()) <= shipNumber) continue;
        auto ship = battle::CapitalShip::create(1);
        allShips.push_back(ship);
        ship->side = 1;
        ship->fleeHealth = fleeHealth;
        ship->endHealth = endHealth;
        ship->depth = farDepth;
        if (const auto definition = enemyDefinition(k, shipNumber)) ship->setDefinition(definition);
        ship->enemy = playerShip;
        ship->dx = ENEMY_START_DX;
        setBackToFit(*ship, mainMenu ? COLUMN_WIDTH : std::numeric_limits<double>::infinity(), rowHeight);
        placeEnemyShip(ship, CREATION_ORDER[static_cast<std::size_t>(count)], shipNumber, rowHeight);
        ++count;
    }
}

double BattleScene::formationRowHeight() {
    const double playerTop = PLAYER_START_Y + playerShip->hullExtent().top - battle::CapitalShip::FLOAT_REACH_Y;
    return std::max(MIN_ROW_HEIGHT, (playerTop - FORMATION_TOP) / 2);
}

void BattleScene::setBackToFit(battle::CapitalShip& ship, double width, double rowHeight) const {
    const auto hull = ship.hullExtent();
    if (!ship.scaleOnDepth || hull.width <= 0 || hull.height <= 0 || ship.depthScaleMult <= 0) return;
    const double room = std::min((width - 2 * battle::CapitalShip::FLOAT_REACH_X) / hull.width,
                                 (rowHeight - 2 * battle::CapitalShip::FLOAT_REACH_Y) / hull.height);
    if (room >= 1) return;
    // The hull's scale is 1 - (1 - depth) * depthScaleMult: the depth that gives room times it.
    const double scale = (1 - (1 - ship.depth) * ship.depthScaleMult) * room;
    ship.depth = 1 - (1 - scale) / ship.depthScaleMult;
}

void BattleScene::fitShipToSlot(battle::CapitalShip& ship, int slot, double rowHeight) {
    const auto hull = ship.hullExtent();
    const double rowTop = FORMATION_TOP + rowHeight * FORMATION_ROW[static_cast<std::size_t>(slot)];
    double top = rowTop - hull.top + battle::CapitalShip::FLOAT_REACH_Y;
    double bottom = rowTop + rowHeight - hull.bottom - battle::CapitalShip::FLOAT_REACH_Y;
    // A hull taller than its row keeps to the row's outer edge, the upper row's top and the
    // lower row's bottom: it stays on the screen and off the player's ship.
    if (top > bottom) top = bottom = FORMATION_ROW[static_cast<std::size_t>(slot)] == 0 ? top : bottom;
    ship.evasionTop = top;
    ship.evasionBottom = bottom;
    ship.evasionReach = std::max(0.0, (COLUMN_WIDTH - hull.width) / 2 - battle::CapitalShip::FLOAT_REACH_X);
    ship.formationX = FORMATION_X[static_cast<std::size_t>(slot)];
    ship.formationY = (top + bottom) / 2 - ENEMY_START_Y;
}

void BattleScene::placeEnemyShip(const ShipPtr& ship, int slot, int shipNumber, double rowHeight) {
    fitShipToSlot(*ship, slot, rowHeight);
    ship->placeFloatingAt(ship->formationX + ENEMY_START_X, ENEMY_START_Y + ship->formationY);
    if (context == "attacking") {
        ship->setX(ship->getX() + ATTACKING_SHIFT);
    } else if (core::PlainRandom::next() < 0.5 && ship->isSmall()) {
        ship->divingIn = true;
        ship->setY(ship->getY() - DIVE_HEIGHT);
    }
    if (shipNumber != 0) return;
    playerShip->enemy = ship;
    enemyShip = ship;
    ship->isTarget = true;
}

}  // namespace scenes
