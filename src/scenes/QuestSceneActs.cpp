/*
 * Answers quest stages' questions and carries out their acts on the scene the machine is updating
 * at that moment. The map or port is looked up afresh on each call and never stored, so the same
 * call can give another answer once a different scene runs. When the running scene is of the wrong
 * kind, the port and map questions give false, 0 or null, and the acts on them do nothing. The
 * dialog and prompt openers do not look at the running scene, and the two occupation calls work on
 * the planet they are handed.
 */
#include "scenes/QuestSceneActs.h"

#include "definitions/quest/BarPerson.h"
#include "battle/CapitalShip.h"
#include "definitions/world/DockLocationDefinition.h"
#include "docked/TradeLocation.h"
#include "galaxy/PlanetIcon.h"
#include "gui/MiscPrompt.h"
#include "objects/PlanetPod.h"
#include "panels/BarItem.h"
#include "panels/BarPanel.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"
#include "scenes/DialogScene.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"

namespace scenes {

namespace {

constexpr int QUEST_SCENE_ACTS_PODS = 3;
constexpr int QUEST_SCENE_ACTS_POD_DELAY = 50;

}  // namespace

void QuestSceneActs::install() { definitions::quest::QuestScenes::install(std::make_shared<QuestSceneActs>()); }

std::shared_ptr<GalaxyScene> QuestSceneActs::runningMap() {
    return std::dynamic_pointer_cast<GalaxyScene>(qor::Machine::currentlyUpdatingScene);
}

std::shared_ptr<DockedScene> QuestSceneActs::runningPort() {
    return std::dynamic_pointer_cast<DockedScene>(qor::Machine::currentlyUpdatingScene);
}

// ---- The scene being updated

bool QuestSceneActs::onMap() { return runningMap() != nullptr; }

int QuestSceneActs::mapSystem() {
    const auto map = runningMap();
    return map ? map->worldNumber : 0;
}

bool QuestSceneActs::systemMap() {
    const auto map = runningMap();
    return map && map->solarSystem;
}

bool QuestSceneActs::inPort() { return runningPort() != nullptr; }

QuestSceneActs::Dock QuestSceneActs::dock() {
    const auto port = runningPort();
    return port ? port->definition : nullptr;
}

int QuestSceneActs::portTicks() {
    const auto port = runningPort();
    return port ? port->ticks : 0;
}

// Raises the port's flyingOff flag and returns at once; the port's flyOff is not called from here.
void QuestSceneActs::leavePort() {
    if (const auto port = runningPort()) port->flyingOff = 1;
}

// ---- Dialogs and prompts

void QuestSceneActs::showDialog(int number, const std::string& file, bool fullScreen) {
    DialogScene::create(number, file, fullScreen);
}

// The header travels in the prompt's _name, so that field is shown text here and not an identifier
// to change freely.
void QuestSceneActs::showFind(const std::string& header, const std::string& text, bool flyOff) {
    auto prompt = gui::MiscPrompt::create();
    prompt->_name = header;
    prompt->_text = text;
    prompt->shipFlyOff = flyOff;
}

// ---- The port's bar and pods

QuestSceneActs::EntityPtr QuestSceneActs::barLocation() {
    const auto port = runningPort();
    if (!port) return nullptr;
    EntityPtr bar;
    // The loop does not stop at a match, so if several locations are of type "bar" the last one is
    // returned.
    for (const auto& location : port->locations)
        if (location && location->type == "bar") bar = location;
    return bar;
}

bool QuestSceneActs::barOpen() {
    const auto port = runningPort();
    return port && !port->entities->every<panels::BarPanel>()->empty();
}

// Visits the rows of each bar panel in the port, one call for each item that is present.
void QuestSceneActs::eachBarRow(const BarRowVisit& visit) {
    const auto port = runningPort();
    if (!port) return;
    for (const auto& entity : *port->entities->every<panels::BarPanel>())
        for (const auto& item : std::static_pointer_cast<panels::BarPanel>(entity)->allBarItems) {
            if (!item) continue;
            BarRow row;
            row.row = item;
            // The person's name and the quest are plain pointers into the item. A visitor that
            // stores them must keep the item alive and its bp and quest in place.
            row.person = item->bp ? &item->bp->name : nullptr;
            row.quest = item->quest.get();
            visit(row);
        }
}

bool QuestSceneActs::questPodsSent() {
    const auto port = runningPort();
    return port && port->createdQuestPods;
}

// Sends a fresh set of pods on each call without looking at createdQuestPods, so a caller that
// wants them once must ask questPodsSent first.
void QuestSceneActs::sendQuestPods(bool mining) {
    using qor::tools::Random;
    const auto port = runningPort();
    if (!port) return;
    port->createdQuestPods = true;
    // A port without a player ship or definition still gets its pods: the missing coordinates
    // count as 0.
    const double shipX = port->playerShip ? port->playerShip->position->x : 0;
    const double shipY = port->playerShip ? port->playerShip->position->y : 0;
    const double podX = port->definition ? port->definition->podX : 0;
    const double podY = port->definition ? port->definition->podY : 0;
    for (int i = 0; i < QUEST_SCENE_ACTS_PODS; ++i) {
        auto pod = objects::PlanetPod::create();
        pod->questBased = true;
        pod->mining = mining;
        // The pods are staggered: with three of them the delays are 0, 50 and 100.
        pod->delay = i * QUEST_SCENE_ACTS_POD_DELAY;
        pod->first = i == 0;
        pod->position->x = shipX;
        pod->position->y = shipY;
        // The position is the ship's exact spot, while startX and startY are scattered around it
        // so the pods do not share one point. The destinations scatter more widely: a podX of 1000
        // gives a destX between 800 and 1200.
        pod->startX = shipX + Random::randInt(-100, 100);
        pod->startY = shipY + Random::randInt(-10, 10);
        pod->destX = podX + Random::randInt(-200, 200);
        pod->destY = podY + Random::randInt(-200, 200);
    }
}

// ---- Planets of the running map

void QuestSceneActs::eachPlanet(int number, PlanetBy by, const PlanetVisit& visit) {
    // Visits every matching planet, unlike planetIcon, which stops at the first. The visitor runs
    // while allPlanets is being walked, so it must not add or remove planets.
    const auto map = runningMap();
    if (!map) return;
    for (const auto& icon : map->allPlanets) {
        if (!icon) continue;
        // PlanetBy::Icon compares the icon's own number; otherwise the number of its definition
        // counts, and an icon without a definition never matches.
        const bool match = by == PlanetBy::Icon ? icon->number == number
                                                : icon->definition && icon->definition->number == number;
        if (match) visit(icon);
    }
}

QuestSceneActs::EntityPtr QuestSceneActs::planetIcon(int number) {
    const auto map = runningMap();
    if (!map) return nullptr;
    for (const auto& icon : map->allPlanets)
        if (icon && icon->definition && icon->definition->number == number) return icon;
    return nullptr;
}

void QuestSceneActs::showOccupied(const EntityPtr& planet) {
    if (const auto icon = std::dynamic_pointer_cast<galaxy::PlanetIcon>(planet)) icon->occupied = true;
}

QuestSceneActs::EntityPtr QuestSceneActs::occupy(const EntityPtr& planet, int faction) {
    // Marks the planet as held by the faction and returns the occupation ship it already has; none
    // is made here. Null therefore means either that the entity is no planet or that the planet
    // has no such ship.
    const auto icon = std::dynamic_pointer_cast<galaxy::PlanetIcon>(planet);
    if (!icon) return nullptr;
    icon->occupied = true;
    icon->occupationFaction = faction;
    icon->occupationGeneralAttacks = false;
    return icon->occupationShip;
}

}  // namespace scenes
