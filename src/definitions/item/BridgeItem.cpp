/*
 * Sets up bridge devices, starts their uses and measures their recharge. construct gives a device
 * its id, picture and names; startUse stamps the world tick from which getProgress measures, runs
 * the act of the device's kind and spends one of the stack. The acts and the scene questions are
 * looked up in ItemActions at each call: a missing act does nothing and a missing question answers
 * no.
 */
#include "definitions/item/BridgeItem.h"

#include <algorithm>

#include "core/Number.h"
#include "core/StaticReset.h"
#include "core/Text.h"
#include "definitions/GameWorld.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/ItemActions.h"
#include "definitions/ship/ShipDefinition.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Random.h"

namespace definitions::item {

int BridgeItem::curId = 0;
CORE_RESET([] { BridgeItem::curId = 0; });

namespace {

// The picture of a device that has no frames of its own, until setupImages gives it one.
constexpr int BLANK_SIZE = 50;

// The text with every `from` replaced by `to`.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    // Splitting at `from` and joining with `to` replaces each occurrence once; the inserted text
    // is not searched again.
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
    // Raised before use, so the first device gets 1. Devices made without a running world take a
    // number too.
    id = ++curId;
    quantity = 1;
    ItemDefinition::construct();
    lastFiredWorldTicks = NEVER_FIRED;
    // A device read back from a saved profile before the world exists is completed later,
    // from its template (setupImages).
    if (!GameWorld::running()) return;
    // imageName is virtual and reaches the kind's own override, because construct runs after the
    // object is fully built.
    const auto frames = qor::resource::Resources::getImageArray(imageName());
    if (frames && !frames->empty())
        im = (*frames)[static_cast<std::size_t>(qor::tools::Random::randInt(0, static_cast<int>(frames->size()) - 1))];
    else
        im = qor::flash::display::Image::create(BLANK_SIZE, BLANK_SIZE);
    // A kind with its own timing must set it after this method, which would overwrite earlier
    // values.
    rechargeTicks = 9999999;
    activeTicks = 0;
    const auto quotes = definitions::Quotes::getSingleton();
    // descriptionName must already be set here, as it forms both keys.
    name = quotes->get("bridgeitems", descriptionName + "_name");
    shortName = quotes->get("bridgeitems", descriptionName + "_shortname");
}

// The product is made in double, so a large stack cannot overflow int before the conversion.
int BridgeItem::getPrice() const { return core::toInt32(static_cast<double>(price) * quantity); }

std::vector<std::string> BridgeItem::getStats() const {
    return {"attributeLow", "attributeHigh",   "attributeName",   "priceLow",        "priceHigh",
            "rechargeTicks", "activeTicks", "weaponsLevelLow", "weaponsLevelHigh"};
}

double BridgeItem::getProgress() const {
    // NEVER_FIRED lies so far back that a new device shows as ready: at tick 0, 999999999 elapsed
    // over 9999999 is about 100, capped to 1.
    const double elapsed = static_cast<double>(worldTicks()) - lastFiredWorldTicks;
    // A device with no recharge time is ready again at once, also on the tick of its use.
    if (elapsed == 0 && rechargeTicks == 0) return 1;
    // With a recharge of 1200, 300 elapsed ticks give 0.25. A zero recharge gives infinity once
    // time has passed, which the cap turns into 1.
    const double p = elapsed / rechargeTicks;
    if (!(p > 0)) return 0;
    return std::min(p, 1.0);
}

std::shared_ptr<ship::ShipDefinition> BridgeItem::playersShip() {
    const auto player = GameWorld::currentPlayer();
    if (!player || player->ships.empty()) return nullptr;
    return player->ships.front();
}

bool BridgeItem::sceneAppropriate(const ScenePtr& scene) { return inBattle(scene); }

void BridgeItem::_update(const ShipPtr& ship) {
    if (const auto act = ItemActions::deviceActsOf(*this).update) act(*this, ship);
}

void BridgeItem::_updateAlways(const ShipPtr& ship) {
    if (const auto act = ItemActions::deviceActsOf(*this).updateAlways) act(*this, ship);
}

void BridgeItem::_startUse(const ShipPtr& ship) {
    if (const auto act = ItemActions::deviceActsOf(*this).start) act(*this, ship);
}

void BridgeItem::startUse(const ShipPtr& ship) {
    // Stamped before the act, so the act already sees the use as started.
    lastFiredWorldTicks = worldTicks();
    _startUse(ship);
    quantity -= 1;
    // A stack of 1 falls to 0 and goes on to be removed. No member is read once the slot is
    // cleared, since that slot may have held the last reference.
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
    // For such a device the strength is its length of use: 12.5 gives 1250 ticks.
    if (attributeName == "Recharge Time") activeTicks = core::toInt32(attribute * 100);
}

bool BridgeItem::inBattle(const ScenePtr& scene) {
    // The question may be unset, so it is tested before the call.
    const auto ask = ItemActions::sceneQuestions().isBattle;
    return ask && ask(scene);
}

bool BridgeItem::onGalaxyMap(const ScenePtr& scene) {
    const auto ask = ItemActions::sceneQuestions().isGalaxyMap;
    return ask && ask(scene);
}

bool BridgeItem::atDeadDock(const ScenePtr& scene) {
    const auto ask = ItemActions::sceneQuestions().isDeadDock;
    return ask && ask(scene);
}

bool BridgeItem::onRoute() {
    const auto ask = ItemActions::sceneQuestions().onRoute;
    return ask && ask();
}

CORE_REGISTER(BridgeItem) {
    CORE_ADD_FIELDS(BridgeItem, rechargeTicks, lastFiredWorldTicks, activeTicks, useActiveLogic, forceUse,
                    forceUseSelection, descriptionName, attributeLow, attributeHigh, attributeName, priceLow,
                    priceHigh, weaponsLevelLow, weaponsLevelHigh, id)
    b.staticField("curId", &BridgeItem::curId);
}

}  // namespace definitions::item
