#include "definitions/item/BridgeItem.h"

#include <algorithm>
#include <cmath>

#include "base/Quotes.h"
#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "battle/Mine.h"
#include "battle/parts/ShipPartBridge.h"
#include "core/Number.h"
#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "core/Text.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/PlayerShipIcon.h"
#include "objects/PlanetPod.h"
#include "objects/TextNotifier.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Random.h"
#include "scenes/BattleScene.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"

namespace definitions::item {

int BridgeItem::curId = 0;
CORE_RESET([] { BridgeItem::curId = 0; });

namespace {

// The picture of a device that has no frames of its own, until setupImages gives it one.
constexpr int BLANK_SIZE = 50;
// Ticks between one pod of a volley and the next.
constexpr int POD_DELAY = 50;
// A bomb's flight from the ship: ahead and up.
constexpr double BOMB_FLIGHT_X = 50;
constexpr double BOMB_FLIGHT_Y = 200;

// The text with every `from` replaced by `to`.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    const auto pieces = core::split(text, from);
    std::string out(pieces.front());
    for (std::size_t i = 1; i < pieces.size(); ++i) (out += to) += pieces[i];
    return out;
}

}  // namespace

std::shared_ptr<BridgeItem> BridgeItem::create() {
    auto item = std::make_shared<BridgeItem>();
    item->construct();
    return item;
}

void BridgeItem::construct() {
    id = ++curId;
    quantity = 1;
    ItemDefinition::construct();
    lastFiredWorldTicks = NEVER_FIRED;
    // A device read back from a saved profile before the world exists is completed later,
    // from its template (setupImages).
    if (!base::WorldData::_singleton) return;
    const auto frames = qor::resource::Resources::getImageArray(imageName());
    if (frames && !frames->empty())
        im = (*frames)[static_cast<std::size_t>(qor::tools::Random::randInt(0, static_cast<int>(frames->size()) - 1))];
    else
        im = qor::flash::display::Image::create(BLANK_SIZE, BLANK_SIZE);
    rechargeTicks = 9999999;
    activeTicks = 0;
    const auto quotes = base::Quotes::getSingleton();
    name = quotes->get("bridgeitems", descriptionName + "_name");
    shortName = quotes->get("bridgeitems", descriptionName + "_shortname");
}

int BridgeItem::getPrice() const { return core::toInt32(static_cast<double>(price) * quantity); }

std::vector<std::string> BridgeItem::getStats() const {
    return {"attributeLow", "attributeHigh",   "attributeName",   "priceLow",        "priceHigh",
            "rechargeTicks", "activeTicks", "weaponsLevelLow", "weaponsLevelHigh"};
}

std::shared_ptr<battle::parts::ShipPart> BridgeItem::getShipPart() { return makePart<battle::parts::ShipPartBridge>(); }

double BridgeItem::getProgress() const {
    const double elapsed = static_cast<double>(worldTicks()) - lastFiredWorldTicks;
    // A device with no recharge time is ready again at once, also on the tick of its use.
    if (elapsed == 0 && rechargeTicks == 0) return 1;
    const double p = elapsed / rechargeTicks;
    if (!(p > 0)) return 0;
    return std::min(p, 1.0);
}

std::shared_ptr<ship::ShipDefinition> BridgeItem::playersShip() {
    const auto world = base::WorldData::_singleton;
    if (!world || !world->player || world->player->ships.empty()) return nullptr;
    return world->player->ships.front();
}

bool BridgeItem::sceneAppropriate(const ScenePtr& scene) {
    return std::dynamic_pointer_cast<scenes::BattleScene>(scene) != nullptr;
}

void BridgeItem::startUse(const ShipPtr& ship) {
    lastFiredWorldTicks = worldTicks();
    _startUse(ship);
    quantity -= 1;
    if (quantity >= 1) return;
    // Spent: it leaves the player's bridge, whose slot stays, empty.
    if (const auto first = playersShip())
        for (auto& slot : first->bridge)
            if (slot.get() == this) slot = nullptr;
}

void BridgeItem::refillFrom(const ItemDefinition& t) {
    ItemDefinition::refillFrom(t);
    // The picture of the copy's level: at level 3 a name holding 0000 asks for 0003.
    im = qor::resource::Resources::getImage(replaced(imName, "0000", "000" + core::intToText(level)));
    name = t.name;
    if (attributeName == "Recharge Time") activeTicks = core::toInt32(attribute * 100);
}

void BridgeItem::dropBomb(const ShipPtr& ship, double damage, double nearbyDistance) {
    if (!ship) return;
    auto mine = battle::Mine::create();
    mine->position->x = ship->position->x;
    mine->position->y = ship->position->y;
    mine->initialX = mine->position->x;
    mine->initialY = mine->position->y;
    mine->endX = mine->position->x + BOMB_FLIGHT_X;
    mine->endY = mine->position->y - BOMB_FLIGHT_Y;
    mine->anim = std::make_shared<battle::Mine::Frames>(1, qor::resource::Resources::getImage("bomba.png"));
    mine->litFrame = qor::resource::Resources::getImage("bomba-light.png");
    mine->damage = core::toInt32(damage);
    mine->actLikeBomb = true;
    mine->nearbyDistance = core::toInt32(nearbyDistance);
}

bool BridgeItem::mayFlee(const ShipPtr& ship) {
    if (!ship) return false;
    const auto battle = std::dynamic_pointer_cast<scenes::BattleScene>(ship->getScene());
    if (battle && battle->stopAllDamage) return false;
    return !ship->enemyIsFleeing();
}

void BridgeItem::setEnemiesFleeing(const ShipPtr& ship, bool flee, const std::string& success,
                                   const std::string& failure) const {
    const bool succeeded = core::PlainRandom::next() < attribute / 100;
    const auto s = ship ? ship->getScene() : nullptr;
    if (!s) return;
    for (const auto& e : *s->entities->every<battle::CapitalShip>()) {
        auto& enemy = static_cast<battle::CapitalShip&>(*e);
        if (enemy.side == ship->side) continue;
        if (succeeded) enemy.fleeing = flee;
        objects::TextNotifier::create(succeeded ? success : failure, enemy.position->x, enemy.position->y, NOTICE_RED);
    }
}

bool BridgeItem::onGalaxyMap(const ScenePtr& scene) {
    return std::dynamic_pointer_cast<scenes::GalaxyScene>(scene) != nullptr;
}

void BridgeItem::sendPods(const ShipPtr& ship, bool mining) const {
    const auto docked = std::dynamic_pointer_cast<scenes::DockedScene>(ship ? ship->getScene() : nullptr);
    if (!docked || !docked->definition) return;
    const auto& planet = *docked->definition;
    const int pods = core::toInt32(attribute + 0.1);
    const bool findNothing = core::PlainRandom::next() < (attribute + 1) / attributeHigh;
    for (int i = 0; i < pods; ++i) {
        auto pod = objects::PlanetPod::create();
        if (mining) pod->mining = true;
        pod->delay = POD_DELAY * i;
        pod->first = i == 0;
        pod->position->x = ship->position->x;
        pod->position->y = ship->position->y;
        pod->startX = qor::tools::Random::randInt(-100, 100) + ship->position->x;
        pod->startY = qor::tools::Random::randInt(-10, 10) + ship->position->y;
        pod->forceNone = findNothing;
        pod->destX = qor::tools::Random::randInt(-200, 200) + planet.podX;
        pod->destY = qor::tools::Random::randInt(-200, 200) + planet.podY;
    }
}

bool BridgeItem::atDeadDock(const ScenePtr& scene) {
    const auto docked = std::dynamic_pointer_cast<scenes::DockedScene>(scene);
    return docked && docked->definition && docked->definition->dead;
}

bool BridgeItem::onRoute() {
    const auto map = std::dynamic_pointer_cast<scenes::GalaxyScene>(qor::Machine::currentlyUpdatingScene);
    return map && map->playerIcon && map->playerIcon->target;
}

CORE_REGISTER(BridgeItem) {
    CORE_ADD_FIELDS(BridgeItem, rechargeTicks, lastFiredWorldTicks, activeTicks, useActiveLogic, forceUse,
                    forceUseSelection, descriptionName, attributeLow, attributeHigh, attributeName, priceLow,
                    priceHigh, weaponsLevelLow, weaponsLevelHigh, id)
    b.staticField("curId", &BridgeItem::curId);
}

}  // namespace definitions::item
