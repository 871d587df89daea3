// The docked scene's set-up: the location's record is read and its backdrop, props,
// trade locations, pads and the player's ship are laid out; then the landing encounters.
#include "scenes/DockedScene.h"

#include <algorithm>

#include "base/QuestLogic.h"
#include "definitions/world/SalePricing.h"
#include "base/SceneBuilder.h"
#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "battle/ShipPictures.h"
#include "chance/ChancePanelBase.h"
#include "chance/ChancePanelPanicEvent.h"
#include "chance/ChancePanelSearched.h"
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
#include "definitions/world/GalaxyDefinition.h"
#include "dialog/DialogClassAsteroidLand.h"
#include "docked/TradeLocation.h"
#include "gui/PlayerUserInterface.h"
#include "objects/Asteroid.h"
#include "objects/DockedShipPad.h"
#include "particles/Emitter.h"
#include "scenes/BattleScene.h"
#include "qor/Config.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/game/EntityAnimator.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/Resources.h"
#include "qor/tools/ConfigFile.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"

namespace scenes {

using qor::Config;
using qor::game::Entity;
using qor::resource::Resources;

namespace {

constexpr double NAME_TOP = 6;  // the name banner's top edge below the top of the screen
// Two colours of four components each: alpha, red, green and blue.
constexpr int FOG_COMPONENTS = 8;
constexpr int FRAME_DELAY = 10;

// Asteroids come in three depths: up to 11 in front, the next 10 behind, the rest far off.
struct AsteroidKind {
    // The image is the name of a frame array, and frames is how many of its pictures
    // buildAsteroids picks from. A random number is divided by speedSpread and added to speedBase,
    // so a larger speedSpread narrows the range of speeds: 2 and 0.5 give 0.5 to 1 per step, 50
    // and 0.02 give 0.02 to 0.04.
    const char* image;
    int frames;
    const char* layer;
    double speedSpread, speedBase, depth;
};
// Ordered from front to back, since asteroidKind picks an entry by its index. The nearer kinds
// drift faster and have the greater depth.
constexpr AsteroidKind ASTEROID_KINDS[] = {
    {"asteroid.png", 4, "AfterPlayer", 2, 0.5, 1},
    {"asteroid_bg.png", 4, "Background", 10, 0.1, 0.5},
    {"asteroid_rbg.png", 2, "Base", 50, 0.02, 0.2},
};

// The index starts at 0, so 0 to 10 are in front, 11 to 20 behind them and 21 onwards far off. A
// record asking for 15 asteroids gets 11 in front and 4 behind.
const AsteroidKind& asteroidKind(int i) { return ASTEROID_KINDS[i <= 10 ? 0 : (i <= 20 ? 1 : 2)]; }

// Trade-location words, tested in order; a later match replaces an earlier one.
struct LocationWord {
    // Looked for anywhere in the picture's name; it also becomes the type of the trade location.
    const char* word;
    const char* displayName;
};
constexpr LocationWord LOCATION_WORDS[] = {
    {"commodities", "Market"}, {"shipbuilder", "Ships"}, {"bar", "Bar"},
    {"shipitems", "Ship Items"}, {"mechanic", "Mechanic"},
};

bool dockedContains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The picture name an entity carries in its vars, or an empty text when it has no vars, no such
// entry or one that is not text. The set-up passes below recognise a backdrop picture by this
// name, so entities without one fall through their tests.
std::string imageNameOf(const Entity& e) {
    if (!e.vars || !e.vars->exists("imageName")) return {};
    const auto value = e.vars->get("imageName");
    return value.isString() ? value.str() : std::string();
}

// An integer text, or nothing when it is not one.
bool readInteger(const std::string& text, long long& out) {
    // On failure out is left untouched, so callers give it a starting value or test the result.
    const auto trimmed = core::trim(text);
    if (trimmed.empty()) return false;
    std::size_t i = trimmed[0] == '-' || trimmed[0] == '+' ? 1 : 0;
    // A sign alone is no number. The limit of 18 characters, sign included, keeps std::stoll below
    // from overflowing and throwing, as 18 digits fit in a long long.
    if (i == trimmed.size() || trimmed.size() > 18) return false;
    for (std::size_t k = i; k < trimmed.size(); ++k)
        if (trimmed[k] < '0' || trimmed[k] > '9') return false;
    out = std::stoll(std::string(trimmed));
    return true;
}

}  // namespace

// ---------------------------------------------------------------- data helpers

DockedScene::ExtraData DockedScene::getExtraData(const core::DynMap& section) {
    // Flattens the parsed properties to plain text, so that the set-up can look up "asteroids",
    // "fog" and "name" and read the numbers itself.
    ExtraData out;
    const auto properties = definitions::DefinitionFile::getExtraData(section);
    for (const auto& [key, value] : *properties) out[key] = value.str();
    return out;
}

std::vector<std::string> DockedScene::parseArraySyntax(const std::string& text) {
    std::vector<std::string> out;
    // The brackets are dropped first, so "[10, 20]" and "10,20" both give "10" and "20".
    const auto bare = core::without(text, "[]");
    // Tested before the split, so that "[]" or blank text gives an empty list whatever the split
    // makes of an empty text.
    if (core::trim(bare).empty()) return out;
    for (const auto piece : core::split(bare, ",")) out.emplace_back(core::trim(piece));
    return out;
}

std::uint32_t DockedScene::combineStrings(const std::string& a, const std::string& r, const std::string& g,
                                          const std::string& b) {
    const auto byte = [](const std::string& text) {
        long long value = 0;
        if (!readInteger(text, value)) return 0u;
        // The remainder of a negative number is negative in C++, hence the second step: -1 becomes
        // 255, while 256 becomes 0 and 300 becomes 44.
        return static_cast<std::uint32_t>(((value % 256) + 256) % 256);
    };
    // Alpha ends up in the top byte: "255", "10", "20", "30" give 0xFF0A141E.
    return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

std::pair<std::string, std::string> DockedScene::locationType(const std::string& imageName) {
    std::pair<std::string, std::string> found;
    // The loop runs through the whole table without stopping at a match, which is what lets the
    // later word win: a name holding both "bar" and "mechanic" becomes a mechanic.
    for (const auto& w : LOCATION_WORDS)
        if (dockedContains(imageName, w.word)) found = {w.word, w.displayName};
    return found;
}

std::shared_ptr<core::DynMap> DockedScene::tradeSection(int position) {
    const auto file = definitions::DefinitionFile::read(definitions::world::GalaxyDefinition::TRADE_FILE);
    // An unreadable file and a position outside the list both give null, so callers must test the
    // result before using it.
    if (!file || position < 0 || position >= static_cast<int>(file->getHash().size())) return nullptr;
    return file->getHash()[static_cast<std::size_t>(position)];
}


// ---------------------------------------------------------------- set-up

void DockedScene::initialise() {
    GameScene::initialise();
    questLogic = base::QuestLogic::create();
    cameraOffsetY = REST_CAMERA_Y;
    // The landing save comes before anything of the location is read.
    saveGame("your landing at ");
    trackName = "dockeddrone000" + std::to_string(qor::tools::Random::randInt(0, 5)) + ".mp3";
    // The location's own track, when it has one, replaces the random pick.
    if (definition && !definition->trackOverride.empty()) trackName = definition->trackOverride;
    // buildLocationsAndPads appends to this list, so it has to start empty.
    locations.clear();

    const int position = tradePosition(worldNumber, overrideWorldNumber);
    // With no record the set-up goes on with an empty one, so the player's ship, the display and
    // the landing events still come about.
    auto section = tradeSection(position);
    if (!section) {
        CORE_TRACE("No trade.dat section for dock location " + std::to_string(position));
        section = std::make_shared<core::DynMap>();
    }
    const auto extra = getExtraData(*section);
    if (const auto it = extra.find("asteroids"); it != extra.end()) {
        long long n = 0;
        // Clamped while still a long long, so that a huge number cannot be cut to a wrong int: -3
        // gives 0 and 5000 gives 1000.
        if (readInteger(it->second, n)) buildAsteroids(static_cast<int>(std::clamp(n, 0LL, 1000LL)));
    }
    if (const auto it = extra.find("fog"); it != extra.end()) buildFog(it->second);
    if (const auto it = extra.find("name"); it != extra.end()) name = it->second;
    // The dock's record is parsed into the result of getCopy, not into solarSystemPricing, which
    // this scene was handed from outside.
    pricing = solarSystemPricing ? solarSystemPricing->getCopy() : definitions::world::SalePricing::create();
    pricing->parseFrom(*definitions::DefinitionFile::getExtraData(*section));

    // The backdrop has to be built before the four passes that follow, since they find their
    // pictures among the scene's live entities. Each pass takes its own fresh list, so pictures
    // removed by one are no longer seen by the next.
    buildBackdrop(*section);
    // A living port starts with the camera 600 above its rest, at 47 - 600 = -553, and descends
    // from there. A dead world or dead space starts at rest.
    descendCameraY = isDeadOrDeadSpace() ? 0 : -DESCENT_HEIGHT;
    setCameraY(cameraOffsetY + descendCameraY);
    readBackdropRoles();
    buildLocationsAndPads();
    buildEmitters();
    animateProps();
    playerUserInterface = gui::PlayerUserInterface::create(nullptr);
    // This creates playerShip, which the ambient loop at the end of the set-up needs.
    placePlayerShip();
    showName();
    landingEvents();
    if (!isDead()) qor::audio::GameSound::playSound("land.mp3");
    if (definition && !definition->ambientLoop.empty() && playerShip) playerShip->getHelper()->loopSound(definition->ambientLoop);
}

DockedScene::Sheets DockedScene::sheetsAhead() const {
    // Once the scene is set up, the base class answers instead of the trade record.
    if (initialised) return GameScene::sheetsAhead();
    return sheetsOfPort(tradePosition(worldNumber, overrideWorldNumber));
}

DockedScene::Sheets DockedScene::sheetsOfPort(int position) {
    Sheets sheets;
    // Without a record the port's own pictures are left out, but the small ship, the display and
    // the player's ship are still listed.
    if (const auto section = tradeSection(position)) {
        if (const auto* background = definitions::DefinitionFile::find(*section, "background"))
            addSheetOf(sheets, *background);
        // Each number is looked up by itself, so a gap in the numbering does not hide the props
        // after it.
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
        // The min keeps the index on the last frame should the random number reach 1: with 4
        // frames, 0.3 gives 1.2 and so frame 1, while 1 would give 4 and is held at 3.
        const auto frame = static_cast<std::size_t>(std::min(PlainRandom::next() * kind.frames, kind.frames - 1.0));
        // The table's frame count may exceed what was loaded; the asteroid then gets no picture
        // here.
        if (frames && frame < frames->size()) asteroid->setImage((*frames)[frame]);
        asteroid->setLayerByName(kind.layer);
        // The minus sign makes the asteroids drift to the left.
        asteroid->dx = -(PlainRandom::next() / kind.speedSpread + kind.speedBase);
        asteroid->depth = kind.depth;
        asteroid->scaleOnDepth = false;
        asteroid->position->x = PlainRandom::next() * 800;
        // Heights run from -1000 to 600, well above the resting view, so that the camera also
        // passes asteroids on its way down.
        asteroid->position->y = PlainRandom::next() * 1600 - 1000;
    }
}

void DockedScene::buildFog(const std::string& text) {
    const auto list = parseArraySyntax(text);
    // Too few components mean no fog at all, and fogLayer stays as it was; components after the
    // eighth are ignored.
    if (list.size() < FOG_COMPONENTS) {
        CORE_TRACE("Fog needs eight colour components: " + text);
        return;
    }
    const auto first = combineStrings(list[0], list[1], list[2], list[3]);
    const auto second = combineStrings(list[4], list[5], list[6], list[7]);
    fogLayer = Entity::create();
    // The second colour is passed before the first, so swapping these arguments turns the gradient
    // round.
    fogLayer->setImage(qor::tools::ImageManager::createLinearColourGradient(800, 600, static_cast<int>(second),
                                                                             static_cast<int>(first)));
    fogLayer->setHandleX(-1);
    fogLayer->setHandleY(-1);
    fogLayer->setLayerByName("DockFog");
    // Placed on the screen and not in the world, so the fog does not shift with the camera.
    fogLayer->setIsScreenCoordinates(true);
}

void DockedScene::buildBackdrop(const core::DynMap& section) {
    // Records are laid out for a window 800 wide, and the rest is scaled from that.
    const double scale = Config::gameWindowWidth / 800.0;
    for (const auto& e : base::SceneBuilder::buildScene(nullptr, section)) {
        e->scaleX *= scale;
        e->scaleY *= scale;
        e->position->x *= scale;
        e->position->y *= scale;
        // The shift comes after the scaling and is in window pixels. With a window 1000 wide the
        // scale is 1.25, so a prop at y 400 goes to 500 and then up by 200 to 300; at 800 nothing
        // moves.
        e->position->y -= Config::gameWindowWidth - 800;
    }
}

void DockedScene::readBackdropRoles() {
    // The loop may remove entities, so it walks the copied list and not the scene's own.
    for (const auto& e : liveEntities()) {
        const auto imageName = imageNameOf(*e);
        if (imageName.empty()) continue;
        // The fire smoke belongs to the third act and is taken out of the scene before it.
        if (dockedContains(imageName, "firesmoke") && !inAct3()) {
            e->remove();
            continue;
        }
        const auto image = e->getImage();
        // This is the size of the picture itself, not of the scaled entity, so the comparisons
        // below hold at any window width. Without a picture both are 0 and no role matches.
        const int w = image ? static_cast<int>(image->getWidth()) : 0;
        const int h = image ? static_cast<int>(image->getHeight()) : 0;
        // If several pictures have the size of a role, the last one in the list takes it.
        if (w == 800 && h == 800) middle = e;
        if (w == 800 && h == 1200) foreground = e;
        if (dockedContains(imageName, "battle") && w == 800 && h == 600 && e->getIsScreenCoordinates() &&
            imageName.size() >= 5) {
            // The character just before a four-character ending such as ".png": "battle3.png" has
            // 11 characters, so index 6 gives '3', and "battle12.png" gives '2'. If it is no
            // digit, the battle scene keeps the number it had.
            const char digit = imageName[imageName.size() - 5];
            if (digit >= '0' && digit <= '9') BattleScene::backgroundNumber = digit - '0';
        }
    }
}

void DockedScene::buildLocationsAndPads() {
    for (const auto& e : liveEntities()) {
        const auto imageName = imageNameOf(*e);
        if (dockedContains(imageName, "icon")) {
            const auto [type, displayName] = locationType(imageName);
            // An icon whose name holds none of the location words stays in the backdrop as an
            // ordinary picture.
            if (!type.empty()) {
                // The new location takes over the icon's place and picture, so the icon is removed
                // after it; otherwise both would be drawn.
                createTradeLocation(type, displayName, e->position->x, e->position->y, e->getImage());
                e->remove();
            }
        }
        if (dockedContains(imageName, "smallshippad")) {
            auto pad = objects::DockedShipPad::create();
            // The pad's picture names the ship that belongs to it: "smallshippad0002.png" becomes
            // "smallship0002.png".
            pad->shipName = core::replaceAll(imageName, "smallshippad", "smallship");
            pad->setImage(e->getImage());
            pad->position->x = e->position->x;
            pad->position->y = e->position->y;
            e->remove();
        }
    }
}

void DockedScene::buildEmitters() {
    for (const auto& e : liveEntities()) {
        const auto imageName = imageNameOf(*e);
        std::string kind;
        // A name holding both words ends up as snow, since the second test overwrites the first.
        if (dockedContains(imageName, "smokespawner")) kind = "Smoke";
        if (dockedContains(imageName, "snowspawner")) kind = "Snow";
        if (kind.empty()) continue;
        auto emitter = particles::Emitter::create();
        emitter->position->x = e->position->x;
        emitter->position->y = e->position->y;
        emitter->emitType = kind;
        // The spawner picture merely marks the emitter's place, so it is hidden.
        e->hide();
    }
}

void DockedScene::animateProps() {
    for (const auto& e : liveEntities()) {
        const auto imageName = imageNameOf(*e);
        const auto image = e->getImage();
        // A "00" in the name marks a numbered frame of an animation. Pictures 800 wide are full
        // backdrop layers and stay still whatever their name.
        if (!dockedContains(imageName, "00") || (image && static_cast<int>(image->getWidth()) == 800)) continue;
        // Dropping the digits gives the name of the frame array: "lamp0001.png" becomes
        // "lamp.png".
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
    // The dock may have its own name for a service; the general name from the word table serves
    // when there is no definition.
    location->setName(definition ? definition->serviceName(type) : displayName);
    location->pickByPixel = false;
    location->getHelper()->setupButton("", "", Config::buttonFontSize, Config::buttonFontColor);
    location->setIsScreenCoordinates(false);
    // Hidden for video capture, yet still added to the list below and returned.
    if (Config::capturingVideo) location->hide();
    locations.push_back(location);
    return location;
}

void DockedScene::placePlayerShip() {
    const double w = Config::gameWindowWidth;
    playerShip = battle::CapitalShip::create(0);
    playerShip->position->x = w / 2;
    // On a dead world the ship is in its place at once. Elsewhere it starts high up, 53 below the
    // camera's starting height of -553.
    playerShip->position->y = isDead() ? 300 : -500;
    playerShip->depth = 0.8;
    playerShip->scaleOnDepth = false;
    const auto player = base::WorldData::runningPlayer();
    // Without a running player or a first ship, playerShip still exists but is given no definition
    // here.
    if (player && !player->ships.empty() && player->ships.front()) playerShip->setDefinition(player->ships.front());
}

void DockedScene::showName() {
    if (name.empty()) return;
    nameDisplay = Entity::create();
    nameDisplay->setLayerByName("gui0");
    // The record's short name decides whether there is a banner; its text is the definition's full
    // name when there is one.
    nameDisplay->getHelper()->setText(definition ? definition->fullName : name, 16, -1);
    nameDisplay->position->x = Config::gameWindowWidth * 0.5;
    nameDisplay->position->y = NAME_TOP;
    nameDisplay->setHandleX(0);
    nameDisplay->setHandleY(-1);
    // The font draws its letters above the line it lays them out on, the tallest up to the
    // top of the screen: the name is lowered by as much, so that its letters stand below it.
    if (nameDisplay->pbf) nameDisplay->position->y -= std::min(0.0, nameDisplay->pbf->ink().top);
    nameDisplay->setIsScreenCoordinates(true);
    // Moved far off the screen for video capture; nameDisplay still exists for the code that uses
    // it.
    if (Config::capturingVideo) nameDisplay->position->y -= 1000;
}

// ---------------------------------------------------------------- landing events

bool DockedScene::dockingScreenQuestDialoguePending() {
    const auto player = base::WorldData::runningPlayer();
    const auto quest = player ? player->activeQuest() : nullptr;
    if (!quest || !definition) return false;
    const auto stage = quest->currentStage();
    // A stage that interrupts the dialogue decides alone, even if the quest itself names this
    // dock. Otherwise the quest's own planet is compared.
    if (stage && stage->interruptsDialog) return stage->effectsPlanet(definition->number);
    return quest->planet == definition->number;
}

void DockedScene::landingEvents() {
    // Taken before any encounter is raised, so that both uses below work from the same answer.
    const bool pending = dockingScreenQuestDialoguePending();
    // Read first, because a panic already under way here keeps chooseLandingEncounter from raising
    // a random or plague encounter.
    readPanicEvent();
    deadPlanetNoMenu = true;
    chooseLandingEncounter(pending);
    // The encounter may just have stored a new panic event, so it is read again; this lets
    // spreadPlague act on this very landing.
    if (!panicEvent) readPanicEvent();
    spreadPlague();
    const auto player = base::WorldData::runningPlayer();
    if (!pending && player && definition) player->updateSabotageStatus(definition);
}

std::string DockedScene::panicEventKey() const {
    // The definition's number comes first and worldNumber is the fallback. Reading and storing
    // both go through this key, so they must agree on it.
    return "panic_event_at_" + std::to_string(definition ? definition->number : worldNumber);
}

void DockedScene::readPanicEvent() {
    panicEvent = nullptr;
    const auto world = base::WorldData::getSingleton();
    const auto key = panicEventKey();
    // panicEvent has been cleared by now, so an early return means that no panic is running.
    if (!world || !world->timedDataExists(key)) return;
    panicEvent = world->getTimedData(key).as<definitions::event::EventDefinition>();
    // An event lasts through its full duration: with a duration of 5 it still runs at age 5 and is
    // removed from the world once older.
    if (panicEvent && world->timedDataAge(key) > panicEvent->duration) {
        world->removeTimedData(key);
        panicEvent = nullptr;
    }
}

void DockedScene::chooseLandingEncounter(bool pending) {
    const auto player = base::WorldData::runningPlayer();
    // A waiting quest dialogue suppresses the landing encounters altogether. After this, the cases
    // are tried in order and the first that applies ends the choice.
    if (!player || !definition || pending) return;
    if (isDeadOrDeadSpace()) {
        // landingEvents has set this to true just before; the dead landing with its own dialogue
        // is the case that clears it.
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
    // A random encounter needs both: no plagued goods sold here and no plague in the player's
    // history. With a history but no plagued goods here, the next test ends the landing without an
    // encounter.
    if (!plagued && !anyPlague) {
        chance::ChancePanelBase::createRandomlyOnLand(worldNumber);
        return;
    }
    // A marked location has had its plague raised before, so the event is not started twice.
    if (!plagued || player->isPlagueLocationMarked(definition)) return;
    const auto event = definitions::event::EventDefinition::pickPlagueEvent(*plagued);
    if (!event) return;
    chance::ChancePanelPanicEvent::create(event);
    player->markPlagueLocation(definition);
    const auto world = base::WorldData::getSingleton();
    // Stored under the dock's key so that later landings find the panic, but an entry already
    // there is not overwritten.
    if (world && !world->timedDataExists(panicEventKey())) world->setTimedData(panicEventKey(), core::Dynamic(event));
}

void DockedScene::spreadPlague() {
    const auto player = base::WorldData::runningPlayer();
    if (!panicEvent || !panicEvent->isPlagueEvent() || !player || !definition) return;
    // A plague event may carry other effects too; a record is added just for the infected goods
    // named by each effect's target.
    for (const auto& effect : panicEvent->effects)
        if (effect && effect->effect == definitions::event::TargetEffect::EFFECT_INFECTED)
            player->addPlagueRecord(definition, effect->target, false, false);
    // When the plague began on this same landing, chooseLandingEncounter has already marked the
    // location, so marking has to bear being repeated.
    player->markPlagueLocation(definition);
}

}  // namespace scenes
