/*
 * Turns what happens on the galaxy map into scene changes and prompts. A new map or port scene is
 * created and its fields are filled before it is pushed on the machine's stack; going back through
 * a gate pops one instead. Without a machine singleton the push or pop is skipped. Values meant
 * for a scene that this code does not hold, such as the battle backdrop and the two system numbers
 * of a gate, travel through static fields of the scene classes.
 */
#include "scenes/GalaxySceneActs.h"

#include "chance/ChancePanelBase.h"
#include "definitions/world/DockLocationDefinition.h"
#include "dialog/DialogClassBattle.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "gui/MiscPrompt.h"
#include "qor/Machine.h"
#include "scenes/BattleScene.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"

namespace scenes {

void GalaxySceneActs::install() { galaxy::MapActs::install(std::make_unique<GalaxySceneActs>()); }

void GalaxySceneActs::setBattleBackdrop(int number) const { BattleScene::backgroundNumber = number; }

void GalaxySceneActs::enterSolarSystem(int system) const {
    auto map = GalaxyScene::create();
    // GalaxyScene::definitionToShow reads these two fields to choose its record, so they must be
    // set before the push. The number counts from one: system 3 shows solarSystems[2].
    map->worldNumber = system;
    map->solarSystem = true;
    if (const auto& machine = qor::Machine::singleton) machine->pushScene(map);
}

void GalaxySceneActs::leaveThroughGate(int fromSystem, int targetSystem) const {
    // Both numbers are stored before the pop, while this scene is still on the stack.
    // GalaxyScene::buildPlanets compares fromSolarSystem with each gate's target to find where the
    // ship starts.
    GalaxyScene::targetSolarSystem = targetSystem;
    GalaxyScene::fromSolarSystem = fromSystem;
    if (const auto& machine = qor::Machine::singleton) machine->popScene();
}

void GalaxySceneActs::approachPort(galaxy::PlayerShipIcon& ship,
                                   const std::shared_ptr<definitions::world::DockLocationDefinition>& record,
                                   int planet) const {
    const auto map = std::dynamic_pointer_cast<GalaxyScene>(ship.getScene());
    // A ship whose scene is not a GalaxyScene has no map to decode for, so the call ends here.
    if (!map) return;
    // A dead world shows the backdrop of the record its galaxy gave it, as the landing does.
    const int position = DockedScene::tradePosition(planet, record ? record->overrideWorldNumber : -1);
    // A negative planet hands over an empty set of sheets, so no port's pictures are named.
    map->decodePortAhead(planet < 0 ? GameScene::Sheets{} : DockedScene::sheetsOfPort(position));
}

void GalaxySceneActs::dock(const std::shared_ptr<galaxy::PlayerShipIcon>& ship,
                           const std::shared_ptr<galaxy::NpcShipIcon>& ambush,
                           const std::shared_ptr<definitions::world::DockLocationDefinition>& record, int planet,
                           const std::shared_ptr<definitions::world::SalePricing>& pricing) const {
    auto port = DockedScene::create();
    // The port gets everything it needs through its fields, so new ones belong above the push as
    // well.
    port->playerShipIcon = ship;
    port->enemyShipIcon = ambush;
    port->definition = record;
    port->worldNumber = planet;
    // A dead world shows the backdrop of the record its galaxy gave it.
    if (record) port->overrideWorldNumber = record->overrideWorldNumber;
    port->solarSystemPricing = pricing;
    if (const auto& machine = qor::Machine::singleton) machine->pushScene(port);
}

void GalaxySceneActs::openNegotiation(const std::shared_ptr<definitions::character::CharacterDefinition>& captain,
                                      const std::string& context, const std::string& text, bool questBattle,
                                      const std::string& faction) const {
    const auto prompt = dialog::DialogClassBattle::create();
    prompt->character = captain;
    prompt->context = context;
    prompt->defaultText = text;
    prompt->questBattle = questBattle;
    prompt->faction = faction;
}

void GalaxySceneActs::showMessage(const std::string& title, const std::string& text) const {
    const auto prompt = gui::MiscPrompt::create();
    prompt->_name = title;
    prompt->_text = text;
}

void GalaxySceneActs::raiseChanceEvent(const std::shared_ptr<galaxy::NpcShipIcon>& captain) const {
    chance::ChancePanelBase::createRandomly(captain);
}

}  // namespace scenes
