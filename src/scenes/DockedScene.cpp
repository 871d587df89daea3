#include "scenes/DockedScene.h"

#include <algorithm>
#include <cmath>

#include "base/QuestLogic.h"
#include "base/SceneBuilder.h"
#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "battle/ShipPictures.h"
#include "core/PlainRandom.h"
#include "core/Text.h"
#include "core/Trace.h"
#include "definitions/DefinitionFile.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "definitions/event/TargetEffect.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "chance/ChancePanelBase.h"
#include "chance/ChancePanelPanicEvent.h"
#include "chance/ChancePanelSearched.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/SalePricing.h"
#include "dialog/DialogClassAsteroidLand.h"
#include "docked/TradeLocation.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "gui/MinimizingButton.h"
#include "gui/PlayerUserInterface.h"
#include "gui/SaveProblemNotify.h"
#include "init/SavedData.h"
#include "objects/Asteroid.h"
#include "objects/DockedShipPad.h"
#include "particles/Emitter.h"
#include "objects/TextNotifier.h"
#include "panels/PanelBase.h"
#include "scenes/BattleScene.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/audio/AudioScene.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/game/EntityAnimator.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "qor/tools/ConfigFile.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"

namespace scenes {

using qor::Config;
using qor::game::Entity;
using qor::resource::Resources;
using qor::tools::Interpolation;

namespace {

constexpr int KEY_MARKET = 67;
constexpr int KEY_MECHANIC = 77;
constexpr int KEY_SHIPYARD = 83;
constexpr int NAME_FADE_START = 600;
constexpr double NAME_FADE_TICKS = 50;
constexpr double NAME_TOP = 6;  // the name banner's top edge below the top of the screen
constexpr int FOG_COMPONENTS = 8;
constexpr double FOREGROUND_OPEN_EDGE = 50;  // a foreground this far in lets more of the middle show
constexpr std::uint32_t REPAIR_COLOUR = 0xFF00D8FFu;
constexpr int FRAME_DELAY = 10;

// Asteroids come in three depths: up to 11 in front, the next 10 behind, the rest far off.
struct AsteroidKind {
    const char* image;
    int frames;
    const char* layer;
    double speedSpread, speedBase, depth;
};
constexpr AsteroidKind ASTEROID_KINDS[] = {
    {"asteroid.png", 4, "AfterPlayer", 2, 0.5, 1},
    {"asteroid_bg.png", 4, "Background", 10, 0.1, 0.5},
    {"asteroid_rbg.png", 2, "Base", 50, 0.02, 0.2},
};

const AsteroidKind& asteroidKind(int i) { return ASTEROID_KINDS[i <= 10 ? 0 : (i <= 20 ? 1 : 2)]; }

// Trade-location words, tested in order; a later match replaces an earlier one.
struct LocationWord {
    const char* word;
    const char* displayName;
};
constexpr LocationWord LOCATION_WORDS[] = {
    {"commodities", "Market"}, {"shipbuilder", "Ships"}, {"bar", "Bar"},
    {"shipitems", "Ship Items"}, {"mechanic", "Mechanic"},
};

bool dockedContains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

std::string imageNameOf(const Entity& e) {
    if (!e.vars || !e.vars->exists("imageName")) return {};
    const auto value = e.vars->get("imageName");
    return value.isString() ? value.str() : std::string();
}

std::vector<Entity::Ptr> entitiesOf(qor::game::Scene& scene) {
    std::vector<Entity::Ptr> all;
    for (const auto& e : *scene.entities->every<Entity>())
        if (!e->_removed) all.push_back(e);
    return all;
}

bool holds(qor::game::Scene& scene, std::string_view dottedName) {
    for (const auto& e : *scene.entities->every(dottedName))
        if (!e->_removed) return true;
    return false;
}

// An integer text, or nothing when it is not one.
bool readInteger(const std::string& text, long long& out) {
    const auto trimmed = core::trim(text);
    if (trimmed.empty()) return false;
    std::size_t i = trimmed[0] == '-' || trimmed[0] == '+' ? 1 : 0;
    if (i == trimmed.size() || trimmed.size() > 18) return false;
    for (std::size_t k = i; k < trimmed.size(); ++k)
        if (trimmed[k] < '0' || trimmed[k] > '9') return false;
    out = std::stoll(std::string(trimmed));
    return true;
}

}  // namespace

std::shared_ptr<DockedScene> DockedScene::create() {
    auto scene = std::make_shared<DockedScene>();
    scene->construct();
    return scene;
}

void DockedScene::construct() { GameScene::construct(); }

bool DockedScene::isDead() const { return definition && definition->dead; }
bool DockedScene::isDeadOrDeadSpace() const { return definition && (definition->dead || definition->deadSpace); }

double DockedScene::cameraY() const { return view && view->camera ? view->camera->y : 0; }
void DockedScene::setCameraY(double y) {
    if (view && view->camera) view->camera->y = y;
}

// ---------------------------------------------------------------- data helpers

DockedScene::ExtraData DockedScene::getExtraData(const core::DynMap& section) {
    ExtraData out;
    const auto properties = definitions::DefinitionFile::getExtraData(section);
    for (const auto& [key, value] : *properties) out[key] = value.str();
    return out;
}

std::vector<std::string> DockedScene::parseArraySyntax(const std::string& text) {
    std::vector<std::string> out;
    const auto bare = core::without(text, "[]");
    if (core::trim(bare).empty()) return out;
    for (const auto piece : core::split(bare, ",")) out.emplace_back(core::trim(piece));
    return out;
}

std::uint32_t DockedScene::combineStrings(const std::string& a, const std::string& r, const std::string& g,
                                          const std::string& b) {
    const auto byte = [](const std::string& text) {
        long long value = 0;
        if (!readInteger(text, value)) return 0u;
        return static_cast<std::uint32_t>(((value % 256) + 256) % 256);
    };
    return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

std::pair<std::string, std::string> DockedScene::locationType(const std::string& imageName) {
    std::pair<std::string, std::string> found;
    for (const auto& w : LOCATION_WORDS)
        if (dockedContains(imageName, w.word)) found = {w.word, w.displayName};
    return found;
}

std::shared_ptr<core::DynMap> DockedScene::tradeSection(int position) {
    const auto file = definitions::DefinitionFile::read(definitions::world::GalaxyDefinition::TRADE_FILE);
    if (!file || position < 0 || position >= static_cast<int>(file->getHash().size())) return nullptr;
    return file->getHash()[static_cast<std::size_t>(position)];
}

// ---------------------------------------------------------------- questions

bool DockedScene::inAct3() {
    const auto player = base::WorldData::runningPlayer();
    if (!player || player->quests.empty() || !player->quests.front()) return false;
    if (player->factionAffiliation.empty() || player->factionAffiliation[0] >= 0.5) return false;
    return player->act >= ACT_THREE;
}

bool DockedScene::hasMechanic() { return !isDeadOrDeadSpace(); }

bool DockedScene::hasCommodity() {
    return std::any_of(locations.begin(), locations.end(),
                       [](const auto& l) { return l && !l->_removed && l->type == "commodities"; });
}

bool DockedScene::hasChancePanel() { return holds(*this, "chance.ChancePanelBase"); }

bool DockedScene::hasPanel() { return holds(*this, "panels.PanelBase"); }

bool DockedScene::firstPanelTick() {
    for (const auto& e : *entities->every<panels::PanelBase>())
        if (!e->_removed && e->internalTicks == 1) return true;
    return false;
}

bool DockedScene::repairFree() {
    const auto player = base::WorldData::runningPlayer();
    return definition && definition->number == FREE_REPAIR_DOCK && player && player->getQuestFinished(FREE_REPAIR_QUEST);
}

// ---------------------------------------------------------------- set-up

void DockedScene::initialise() {
    GameScene::initialise();
    questLogic = base::QuestLogic::create();
    cameraOffsetY = REST_CAMERA_Y;
    // The landing save comes before anything of the location is read.
    saveGame();
    trackName = "dockeddrone000" + std::to_string(qor::tools::Random::randInt(0, 5)) + ".mp3";
    if (definition && !definition->trackOverride.empty()) trackName = definition->trackOverride;
    locations.clear();

    const int position = overrideWorldNumber != -1 ? overrideWorldNumber : worldNumber;
    auto section = tradeSection(position);
    if (!section) {
        CORE_TRACE("No trade.dat section for dock location " + std::to_string(position));
        section = std::make_shared<core::DynMap>();
    }
    const auto extra = getExtraData(*section);
    if (const auto it = extra.find("asteroids"); it != extra.end()) {
        long long n = 0;
        if (readInteger(it->second, n)) buildAsteroids(static_cast<int>(std::clamp(n, 0LL, 1000LL)));
    }
    if (const auto it = extra.find("fog"); it != extra.end()) buildFog(it->second);
    if (const auto it = extra.find("name"); it != extra.end()) name = it->second;
    pricing = solarSystemPricing ? solarSystemPricing->getCopy() : definitions::world::SalePricing::create();
    pricing->parseFrom(*definitions::DefinitionFile::getExtraData(*section));

    buildBackdrop(*section);
    descendCameraY = isDeadOrDeadSpace() ? 0 : -DESCENT_HEIGHT;
    setCameraY(cameraOffsetY + descendCameraY);
    readBackdropRoles();
    buildLocationsAndPads();
    buildEmitters();
    animateProps();
    playerUserInterface = gui::PlayerUserInterface::create(nullptr);
    placePlayerShip();
    showName();
    landingEvents();
    if (!isDead()) qor::audio::GameSound::playSound("land.mp3");
    if (definition && !definition->ambientLoop.empty() && playerShip) playerShip->getHelper()->loopSound(definition->ambientLoop);
}

DockedScene::Sheets DockedScene::sheetsAhead() const {
    if (initialised) return GameScene::sheetsAhead();
    Sheets sheets;
    const int position = overrideWorldNumber != -1 ? overrideWorldNumber : worldNumber;
    if (const auto section = tradeSection(position)) {
        if (const auto* background = definitions::DefinitionFile::find(*section, "background"))
            addSheetOf(sheets, *background);
        for (int n = 1; n <= base::SceneBuilder::MAX_PROPS; ++n)
            if (const auto* prop = definitions::DefinitionFile::find(*section, "image" + std::to_string(n)))
                addSheetOf(sheets, *prop);
        if (getExtraData(*section).contains("asteroids")) addSheetOf(sheets, "asteroid0000.png");
    }
    addSheetOf(sheets, "smallship0000.png");
    addHudSheets(sheets);
    if (const auto player = base::WorldData::runningPlayer(); player && !player->ships.empty() && player->ships.front())
        battle::ShipPictures::addSheets(sheets, *player->ships.front());
    return sheets;
}

void DockedScene::buildAsteroids(int count) {
    using core::PlainRandom;
    for (int i = 0; i < count; ++i) {
        const auto& kind = asteroidKind(i);
        auto asteroid = objects::Asteroid::create();
        const auto frames = Resources::getImageArray(kind.image);
        const auto frame = static_cast<std::size_t>(std::min(PlainRandom::next() * kind.frames, kind.frames - 1.0));
        if (frames && frame < frames->size()) asteroid->setImage((*frames)[frame]);
        asteroid->setLayerByName(kind.layer);
        asteroid->dx = -(PlainRandom::next() / kind.speedSpread + kind.speedBase);
        asteroid->depth = kind.depth;
        asteroid->scaleOnDepth = false;
        asteroid->position->x = PlainRandom::next() * 800;
        asteroid->position->y = PlainRandom::next() * 1600 - 1000;
    }
}

void DockedScene::buildFog(const std::string& text) {
    const auto list = parseArraySyntax(text);
    if (list.size() < FOG_COMPONENTS) {
        CORE_TRACE("Fog needs eight colour components: " + text);
        return;
    }
    const auto first = combineStrings(list[0], list[1], list[2], list[3]);
    const auto second = combineStrings(list[4], list[5], list[6], list[7]);
    fogLayer = Entity::create();
    fogLayer->setImage(qor::tools::ImageManager::createLinearColourGradient(800, 600, static_cast<int>(second),
                                                                             static_cast<int>(first)));
    fogLayer->setHandleX(-1);
    fogLayer->setHandleY(-1);
    fogLayer->setLayerByName("DockFog");
    fogLayer->setIsScreenCoordinates(true);
}

void DockedScene::buildBackdrop(const core::DynMap& section) {
    const double scale = Config::gameWindowWidth / 800.0;
    for (const auto& e : base::SceneBuilder::buildScene(nullptr, section)) {
        e->scaleX *= scale;
        e->scaleY *= scale;
        e->position->x *= scale;
        e->position->y *= scale;
        e->position->y -= Config::gameWindowWidth - 800;
    }
}

void DockedScene::readBackdropRoles() {
    for (const auto& e : entitiesOf(*this)) {
        const auto imageName = imageNameOf(*e);
        if (imageName.empty()) continue;
        if (dockedContains(imageName, "firesmoke") && !inAct3()) {
            e->remove();
            continue;
        }
        const auto image = e->getImage();
        const int w = image ? static_cast<int>(image->getWidth()) : 0;
        const int h = image ? static_cast<int>(image->getHeight()) : 0;
        if (w == 800 && h == 800) middle = e;
        if (w == 800 && h == 1200) foreground = e;
        if (dockedContains(imageName, "battle") && w == 800 && h == 600 && e->getIsScreenCoordinates() &&
            imageName.size() >= 5) {
            const char digit = imageName[imageName.size() - 5];
            if (digit >= '0' && digit <= '9') BattleScene::backgroundNumber = digit - '0';
        }
    }
}

void DockedScene::buildLocationsAndPads() {
    for (const auto& e : entitiesOf(*this)) {
        const auto imageName = imageNameOf(*e);
        if (dockedContains(imageName, "icon")) {
            const auto [type, displayName] = locationType(imageName);
            if (!type.empty()) {
                createTradeLocation(type, displayName, e->position->x, e->position->y, e->getImage());
                e->remove();
            }
        }
        if (dockedContains(imageName, "smallshippad")) {
            auto pad = objects::DockedShipPad::create();
            pad->shipName = core::replaceAll(imageName, "smallshippad", "smallship");
            pad->setImage(e->getImage());
            pad->position->x = e->position->x;
            pad->position->y = e->position->y;
            e->remove();
        }
    }
}

void DockedScene::buildEmitters() {
    for (const auto& e : entitiesOf(*this)) {
        const auto imageName = imageNameOf(*e);
        std::string kind;
        if (dockedContains(imageName, "smokespawner")) kind = "Smoke";
        if (dockedContains(imageName, "snowspawner")) kind = "Snow";
        if (kind.empty()) continue;
        auto emitter = particles::Emitter::create();
        emitter->position->x = e->position->x;
        emitter->position->y = e->position->y;
        emitter->emitType = kind;
        e->hide();
    }
}

void DockedScene::animateProps() {
    for (const auto& e : entitiesOf(*this)) {
        const auto imageName = imageNameOf(*e);
        const auto image = e->getImage();
        if (!dockedContains(imageName, "00") || (image && static_cast<int>(image->getWidth()) == 800)) continue;
        const auto frames = Resources::getImageArray(core::without(imageName, "0123456789"));
        if (!frames || frames->empty()) continue;
        auto animator = qor::game::EntityAnimator::create();
        animator->entity = e;
        animator->frames = frames;
        animator->frameDelay = FRAME_DELAY;
        e->animator = animator;
    }
}

std::shared_ptr<docked::TradeLocation> DockedScene::createTradeLocation(
    const std::string& type, const std::string& displayName, double x, double y,
    const std::shared_ptr<qor::flash::display::Image>& image) {
    auto location = docked::TradeLocation::create();
    location->type = type;
    location->typeDisplayName = displayName;
    location->position->x = x;
    location->position->y = y;
    location->setImage(image);
    location->icon = image;
    location->setName(definition ? definition->serviceName(type) : displayName);
    location->pickByPixel = false;
    location->getHelper()->setupButton("", "", Config::buttonFontSize, Config::buttonFontColor);
    location->setIsScreenCoordinates(false);
    if (Config::capturingVideo) location->hide();
    locations.push_back(location);
    return location;
}

void DockedScene::placePlayerShip() {
    const double w = Config::gameWindowWidth;
    playerShip = battle::CapitalShip::create(0);
    playerShip->position->x = w / 2;
    playerShip->position->y = isDead() ? 300 : -500;
    playerShip->depth = 0.8;
    playerShip->scaleOnDepth = false;
    const auto player = base::WorldData::runningPlayer();
    if (player && !player->ships.empty() && player->ships.front()) playerShip->setDefinition(player->ships.front());
}

void DockedScene::showName() {
    if (name.empty()) return;
    nameDisplay = Entity::create();
    nameDisplay->setLayerByName("gui0");
    nameDisplay->getHelper()->setText(definition ? definition->fullName : name, 16, -1);
    nameDisplay->position->x = Config::gameWindowWidth * 0.5;
    nameDisplay->position->y = NAME_TOP;
    nameDisplay->setHandleX(0);
    nameDisplay->setHandleY(-1);
    // The font draws its letters above the line it lays them out on, the tallest up to the
    // top of the screen: the name is lowered by as much, so that its letters stand below it.
    if (nameDisplay->pbf) nameDisplay->position->y -= std::min(0.0, nameDisplay->pbf->ink().top);
    nameDisplay->setIsScreenCoordinates(true);
    if (Config::capturingVideo) nameDisplay->position->y -= 1000;
}

// ---------------------------------------------------------------- landing events

bool DockedScene::dockingScreenQuestDialoguePending() {
    const auto player = base::WorldData::runningPlayer();
    const auto quest = player ? player->activeQuest() : nullptr;
    if (!quest || !definition) return false;
    const auto stage = quest->currentStage();
    if (stage && stage->interruptsDialog) return stage->effectsPlanet(definition->number);
    return quest->planet == definition->number;
}

void DockedScene::landingEvents() {
    const bool pending = dockingScreenQuestDialoguePending();
    readPanicEvent();
    deadPlanetNoMenu = true;
    chooseLandingEncounter(pending);
    if (!panicEvent) readPanicEvent();
    spreadPlague();
    const auto player = base::WorldData::runningPlayer();
    if (!pending && player && definition) player->updateSabotageStatus(definition);
}

std::string DockedScene::panicEventKey() const {
    return "panic_event_at_" + std::to_string(definition ? definition->number : worldNumber);
}

void DockedScene::readPanicEvent() {
    panicEvent = nullptr;
    const auto world = base::WorldData::getSingleton();
    const auto key = panicEventKey();
    if (!world || !world->timedDataExists(key)) return;
    panicEvent = world->getTimedData(key).as<definitions::event::EventDefinition>();
    if (panicEvent && world->timedDataAge(key) > panicEvent->duration) {
        world->removeTimedData(key);
        panicEvent = nullptr;
    }
}

void DockedScene::chooseLandingEncounter(bool pending) {
    const auto player = base::WorldData::runningPlayer();
    if (!player || !definition || pending) return;
    if (isDeadOrDeadSpace()) {
        deadPlanetNoMenu = false;
        dialog::DialogClassAsteroidLand::create(definition);
        return;
    }
    if (player->isPlanetAggressive(definition)) {
        chance::ChancePanelSearched::create();
        return;
    }
    if (panicEvent) return;
    const auto plagued = player->getPlaguedCommoditiesSoldAtDock(definition);
    const bool anyPlague = player->plagueHistory && !player->plagueHistory->empty();
    if (!plagued && !anyPlague) {
        chance::ChancePanelBase::createRandomlyOnLand(worldNumber);
        return;
    }
    if (!plagued || player->isPlagueLocationMarked(definition)) return;
    const auto event = definitions::event::EventDefinition::pickPlagueEvent(*plagued);
    if (!event) return;
    chance::ChancePanelPanicEvent::create(event);
    player->markPlagueLocation(definition);
    const auto world = base::WorldData::getSingleton();
    if (world && !world->timedDataExists(panicEventKey())) world->setTimedData(panicEventKey(), core::Dynamic(event));
}

void DockedScene::spreadPlague() {
    const auto player = base::WorldData::runningPlayer();
    if (!panicEvent || !panicEvent->isPlagueEvent() || !player || !definition) return;
    for (const auto& effect : panicEvent->effects)
        if (effect && effect->effect == definitions::event::TargetEffect::EFFECT_INFECTED)
            player->addPlagueRecord(definition, effect->target, false, false);
    player->markPlagueLocation(definition);
}

// ---------------------------------------------------------------- running

void DockedScene::_update() {
    if (isDeadOrDeadSpace() && deadPlanetNoMenu) updateDeadLeave();
    if ((ticks > REPAIR_FROM_TICK && ticks < REPAIR_TO_TICK) || firstPanelTick()) doAutoRepair();
    updateMusic();
    if (const auto world = base::WorldData::getSingleton()) world->update();
    updateNameDisplay();
    updateParallax(cameraY());
    updateLocationClicks();
    updateDescent();
    if (isDead()) {
        if (hasChancePanel()) chancePanelCreated = true;
        else if (chancePanelCreated && flyingOff == 0) flyingOff = 1;
    }
    if (flyingOff > 0 && !isDead())
        setCameraY(Interpolation::squareSquareInterpolateLock(descendCameraY, -DESCENT_HEIGHT,
                                                              flyingOff / static_cast<double>(TAKE_OFF_TICKS)) +
                   cameraOffsetY);
    if (flyingOff > 0)
        for (const auto& e : entitiesOf(*this))
            if (core::isA(*e, "gui.Notify")) e->remove();
    clampCamera();
    updateEscape();
    updateTakeOff();
    updateHotKeys();
    if (questLogic) questLogic->update();
    updateSkipText();
    GameScene::_update();
}

void DockedScene::updateMusic() {
    const auto audio = qor::audio::AudioScene::getSingleton();
    if (!audio) return;
    if (audio->isMusicFinished("theme-music.mp3")) {
        const auto player = base::WorldData::runningPlayer();
        if (player && player->getWantedLevel() > 0) {
            if (!audio->isMusicPlaying("wanted-music.mp3")) audio->setMusic("wanted-music.mp3", true);
        } else {
            audio->setMusic(trackName, false);
        }
    }
    audio->update();
}

void DockedScene::updateNameDisplay() {
    if (!nameDisplay) return;
    if (ticks > NAME_FADE_START)
        nameDisplay->setAlpha(Interpolation::linearInterpolateLock(1, 0, (ticks - NAME_FADE_START) / NAME_FADE_TICKS));
    if (hasPanel()) {
        nameDisplay->remove();
        nameDisplay = nullptr;
    }
}

void DockedScene::updateParallax(double camera) {
    if (!middle || !foreground) return;
    const auto image = foreground->getImage();
    const auto bounds = image ? image->getPixelBoundaries() : std::vector<int>{};
    if (!bounds.empty() && bounds[0] > FOREGROUND_OPEN_EDGE) middle->position->y = camera * 3 / 4 + 200;
    else middle->position->y = camera * 0.6 + 160;
}

void DockedScene::updateLocationClicks() {
    if (guiLayerNumber != 0 || !playerUserInterface) return;
    static const char* const OPENED[] = {"commodities", "shipbuilder", "shipitems", "bar", "mechanic"};
    for (std::size_t k = 0; k < locations.size(); ++k) {
        const auto& location = locations[k];
        if (!location || location->_removed || !location->getHelper()->mHit()) continue;
        if (std::find(std::begin(OPENED), std::end(OPENED), location->type) == std::end(OPENED)) continue;
        playerUserInterface->setActiveTabByName(location->typeDisplayName);
    }
}

void DockedScene::updateDescent() {
    const double speed = std::max(std::min(-descendCameraY / 20, 2.0), 0.2);
    descendCameraY += speed;
    setCameraY(descendCameraY + cameraOffsetY);
}

void DockedScene::clampCamera() {
    if (cameraY() < cameraOffsetY - DESCENT_HEIGHT) {
        setCameraY(cameraOffsetY - DESCENT_HEIGHT);
        descendCameraY = -DESCENT_HEIGHT;
    }
    if (cameraY() > cameraOffsetY) {
        setCameraY(cameraOffsetY);
        descendCameraY = 0;
    }
}

void DockedScene::updateTakeOff() {
    if (flyingOff <= 0) return;
    flyingOff += 1;
    if (flyingOff == 2 && !isDead()) qor::audio::GameSound::playSound("takeoff.mp3");
    const bool clicked = qor::InputManager::mouse && qor::InputManager::mouse->getClick();
    const bool shipGone = playerShip && playerShip->position->x > SHIP_GONE_X;
    if (!hasDialogScene() && (flyingOff > TAKE_OFF_LIMIT || (flyingOff > SKIP_AFTER_TICKS && clicked) || shipGone)) {
        if (!removeFromStack) popScene();
    }
    removePanels();
}

// Esc closes the open panels first; the next Esc takes off. The press is used up by the
// close, so nothing else in this tick takes it for a take-off.
void DockedScene::updateEscape() {
    const auto& keys = qor::InputManager::keyboard;
    if (!keys || !keys->isHit(qor::Key::ESCAPE) || hasDialogScene() || hasChancePanel()) return;
    keys->consume(qor::Key::ESCAPE);
    if (flyingOff == 0 && closePanels()) return;
    flyOff();
}

bool DockedScene::closePanels() {
    bool closed = false;
    for (const auto& e : entitiesOf(*this)) {
        if (!std::dynamic_pointer_cast<panels::PanelBase>(e) || e->_removed) continue;
        e->remove();
        closed = true;
    }
    return closed;
}

// A panel's removal lowers the interface count: it is raised again so that the locations
// and keys stay asleep through the take-off.
void DockedScene::removePanels() {
    for (const auto& e : entitiesOf(*this)) {
        if (!std::dynamic_pointer_cast<panels::PanelBase>(e)) continue;
        e->remove();
        guiLayerPush();
    }
}

void DockedScene::updateHotKeys() {
    const auto& keys = qor::InputManager::keyboard;
    if (!keys) return;
    struct HotKey {
        int code;
        const char* tab;
        const char* panel;
    };
    static constexpr HotKey HOT_KEYS[] = {{KEY_MARKET, "Market", "panels.CommodityMarket"},
                                          {KEY_MECHANIC, "Mechanic", "panels.ShipPanel"},
                                          {KEY_SHIPYARD, "Ships", "panels.ShipMerchant"}};
    const auto tabs = playerUserInterface ? playerUserInterface->interfaceTabs : nullptr;
    for (const auto& key : HOT_KEYS) {
        if (!keys->isHit(key.code)) continue;
        const bool portFree = guiLayerOK(0);
        // Through the display's tab where the port shows one, so that the tabs, their Close
        // and the keys answer over the panel as they do when the tab was clicked (a panel made
        // behind the display's back would leave them asleep until Esc), and a key changes the
        // open panel as its tab would.
        const bool hasTab = tabs && tabs->count(key.tab);
        const bool alreadyOpen = hasTab && playerUserInterface->activeTab == tabs->at(key.tab);
        if (hasTab && (portFree || (onlyTabPanelOpen() && !alreadyOpen)))
            playerUserInterface->setActiveTabByName(key.tab);
        else if (portFree)
            core::Registry::make(key.panel);
    }
}

// The display's own panel is open with nothing over it (no notice, no talk): its tabs answer.
bool DockedScene::onlyTabPanelOpen() const {
    const auto& ui = playerUserInterface;
    return ui && ui->activeTab && ui->activeTab->button && ui->tabResult && !ui->tabResult->_removed &&
           guiLayerOK(ui->activeTab->button->layer);
}

void DockedScene::updateSkipText() {
    if (flyingOff == 0) return;
    if (!skipFlyOffDisplay) {
        skipFlyOffDisplay = Entity::create();
        skipFlyOffDisplay->setIsScreenCoordinates(true);
        skipFlyOffDisplay->position->x = isDeadOrDeadSpace() ? 16 : 36;
        skipFlyOffDisplay->position->y = 18;
        skipFlyOffDisplay->setHandleX(-1);
        skipFlyOffDisplay->setLayerByName("gui0");
        skipFlyOffDisplay->getHelper()->setText("Click to Skip", 16, 0xFFFFFF);
        skipFlyOffDisplay->setAlpha(0);
        return;
    }
    skipFlyOffDisplay->setAlpha(std::min(1.0, skipFlyOffDisplay->alpha + 0.01));
}

// A save that fails is told at once, at landing and at take-off alike: the player may
// otherwise quit believing the game is kept.
std::shared_ptr<gui::SaveProblemNotify> DockedScene::saveGame() {
    const auto saved = init::SavedData::getSingleton();
    if (!saved || saved->save()) return nullptr;
    return gui::SaveProblemNotify::create("Game Not Saved", saved->saveProblem);
}

void DockedScene::flyOff() {
    if (flyingOff == 0) {
        // The take-off's notices are closed as it starts: this one holds the ship until it
        // has been read, and closing it (its button, or this call again) takes off as it
        // fades out.
        if (const auto notice = takeOffNotice_.lock(); notice && !notice->_removed) {
            notice->remove();
        } else if (const auto failed = saveGame()) {
            failed->shipFlyOff = true;
            takeOffNotice_ = failed;
        } else {
            flyingOff = 1;
        }
    } else if (flyingOff > SKIP_AFTER_TICKS && !removeFromStack) {
        popScene();
    }
}

void DockedScene::updateDeadLeave() {
    const int pods = static_cast<int>(entities->every("objects.PlanetPod")->size());
    int dialogs = 0;
    for (const auto& e : *entities->every("dialog.DialogContainer")) dialogs += !e->_removed;
    if (dialogs > 0) deadLeaveHadDialogContainer = true;
    if (pods == 0 && deadLeaveHadDialogContainer && flyingOff == 0 && dialogs == 0) flyingOff = 1;
}

// ---------------------------------------------------------------- automatic repair

void DockedScene::doAutoRepair() {
    if (panicEvent && panicEvent->disablesAutoRepair()) return;
    const auto player = base::WorldData::runningPlayer();
    if (!player) return;
    player->sabotagedEnginesTimer = 0;
    if (flyingOff != 0 || !guiLayerOK(0) || !hasMechanic() || player->ships.empty() || !player->ships.front()) return;
    const auto ship = player->ships.front();
    const int price = ship->healthCost();
    const bool free = repairFree();
    if (price == 0 || (!free && player->money < price)) return;
    qor::audio::GameSound::playSound("repair.mp3");
    const double x = playerShip ? playerShip->position->x : 0;
    const double y = playerShip ? playerShip->position->y : 0;
    if (free) {
        objects::TextNotifier::create("Ship Auto Repaired for free!", x, y, REPAIR_COLOUR);
    } else {
        objects::TextNotifier::create("Ship Auto Repaired for $" + qor::tools::HumanReadable::formatInteger(price), x,
                                      y, REPAIR_COLOUR);
        player->changeMoney(-std::int64_t{price});
    }
    ship->health = ship->totalHealth;
    for (const auto& e : *entities->every<battle::CapitalShip>()) {
        auto& capital = static_cast<battle::CapitalShip&>(*e);
        if (capital.definition != ship) continue;
        capital.resetHealthImage();
        capital.health = capital.totalHealth;
    }
}

CORE_FIELDS(DockedScene, worldNumber, playerShipIcon, enemyShipIcon, panicEvent, foreground, middle, locations,
            fogLayer, name, nameDisplay, solarSystemPricing, pricing, playerUserInterface, flyingOff, descendCameraY,
            playerShip, definition, chancePanelCreated, trackName, cameraOffsetY, questLogic, overrideWorldNumber,
            deadPlanetNoMenu, deadLeaveHadDialogContainer, skipFlyOffDisplay, coloring, createdQuestPods)

}  // namespace scenes
