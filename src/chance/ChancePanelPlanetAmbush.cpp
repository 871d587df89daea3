#include "chance/ChancePanelPlanetAmbush.h"

#include "base/WorldData.h"
#include "definitions/PlayerBattleData.h"
#include "dialog/PromptBattleView.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"
#include "qor/tools/Point.h"

namespace chance {

std::shared_ptr<ChancePanelPlanetAmbush> ChancePanelPlanetAmbush::create(const PlayerIcon& p, const Npc& e) {
    auto panel = std::make_shared<ChancePanelPlanetAmbush>();
    panel->construct(p, e);
    return panel;
}

void ChancePanelPlanetAmbush::construct(const PlayerIcon& p, const Npc& e) {
    ChancePanelBase::construct();
    player = p;
    enemy = e;
}

void ChancePanelPlanetAmbush::_okHit() {
    const auto scene = getScene();
    const auto machine = scene ? scene->machine.lock() : nullptr;
    if (scene) scene->popScene();
    // The popped scene is gone from the stack at once, so the map is not sought by its place
    // under the top: the first map of a solar system on the stack is the one left for the planet.
    bookBattle(enemy, player, solarSystemMap());
    const auto& battles = dialog::PromptBattleView::installed();
    const auto battle = battles.makeBattle();
    if (enemy) {
        battles.setEnemy(battle, enemy->character);
        if (!enemy->ambushMode && player && player->onPlanet) {
            enemy->position->x = player->onPlanet->position->x;
            enemy->position->y = player->onPlanet->position->y;
            enemy->onPlanet = player->onPlanet;
        }
        enemy->ambushMode = false;
    }
    if (machine) machine->pushScene(battle);
    player = nullptr;
    enemy = nullptr;
}

CORE_FIELDS(ChancePanelPlanetAmbush, player, enemy)

}  // namespace chance
