/*
 * Builds a port's list of hulls for sale and carries out a purchase. construct draws or reloads
 * the offer, puts the flown ship in slot 0 of itemDefinitions, and constructShop turns each listed
 * ship into a row whose tag holds that ship. From then on _update watches the buttons, and buyShip
 * moves the money, the fitted items and the ship. savedItemDefinitions is the same array the world
 * store holds, so removing a bought hull from it also changes what the next visit shows. The base
 * construct must run first, because the scrolling extent it leaves is what each rebuild starts
 * from.
 */
#include "panels/ShipMerchant.h"

#include <algorithm>
#include <cmath>

#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/modifier/ModifierArmor.h"
#include "definitions/modifier/ModifierCriticalHit.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "dialog/PortView.h"
#include "docked/ShopItem.h"
#include "gui/CannotBuyNotify.h"
#include "panels/ItemRow.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/Random.h"

namespace panels {

using definitions::ship::ShipDefinition;
using qor::game::Entity;
using qor::resource::Resources;

namespace {

constexpr int MERCHANT_NAME_COLOUR = 0xBF988D;
constexpr int MERCHANT_WARN_COLOUR = 0xFF0000;
constexpr double PICTURE_SCALE = 0.25;
constexpr double PICTURE_MAX_WIDTH = 100;
constexpr double FAR_AWAY = 10000;
// These names go to core::Registry::make, so each must match a registered class name exactly.
// rollModifiers takes the number of classes from the array's size, so a new entry needs no other
// change.
const char* const MODIFIER_CLASSES[] = {"definitions.modifier.ModifierArmor",
                                        "definitions.modifier.ModifierCriticalHit"};

// The front of the player's ship list is the one in use; buyShip replaces that same entry. Null
// without a player or a ship, and the callers allow for it.
ShipMerchant::Ship currentShip() {
    const auto player = base::WorldData::runningPlayer();
    return player && !player->ships.empty() ? player->ships.front() : nullptr;
}

// Skill index 1 is Piloting. A skill list with fewer than two entries counts as level 0.
int piloting() {
    const auto player = base::WorldData::runningPlayer();
    return player && player->skills.size() > 1 ? player->skills[1] : 0;
}

// One key per port, so each port keeps its own offer: dock 7 gives "shipmerchant_7". When there is
// no dock number, 0 is used.
std::string storeKey() {
    const auto dock = dialog::PortView::installed().dockNumber(qor::Machine::currentlyUpdatingScene);
    return ShipMerchant::STORE_PREFIX + std::to_string(dock.value_or(0));
}

// Cuts the fraction off instead of rounding, so 149.9 shows as "149".
std::string wholeNumber(double v) { return std::to_string(static_cast<long long>(std::trunc(v))); }

Entity::Ptr merchantRowText(const std::string& text, int colour) {
    auto e = Entity::create();
    e->setLayerByName("gui5");
    e->getHelper()->setText(text, 12, colour);
    e->setHandleX(-1);
    return e;
}

}  // namespace

std::shared_ptr<ShipMerchant> ShipMerchant::create() {
    auto panel = std::make_shared<ShipMerchant>();
    panel->construct();
    return panel;
}

void ShipMerchant::construct() {
    PanelBase::construct();
    typeName = "Ships";
    // Saved before any row is added; constructShop goes back to this value on each rebuild.
    initialScrollingExtent = scrollingExtent;
    const auto fresh = generateShipDefinitions();
    const auto world = base::WorldData::getSingleton();
    const auto key = storeKey();
    const auto stored = world ? world->getTimedData(key).arrayPtr() : nullptr;
    // A captain in an escape pod does not get the stored offer, since it need not hold the cheap
    // hull drawn for pods. A fresh offer is used and replaces the stored one.
    if (stored && !isEscapePod()) {
        savedItemDefinitions = stored;
    } else {
        savedItemDefinitions = std::make_shared<core::DynArray>();
        for (const auto& ship : fresh) savedItemDefinitions->push_back(core::Dynamic(ship));
        if (world) world->setTimedData(key, core::Dynamic(savedItemDefinitions));
    }
    itemDefinitions.clear();
    const auto flown = currentShip();
    // Pushed even when null, so that slot 0 always stands for the flown ship and no hull on offer
    // is taken for it in constructShop.
    itemDefinitions.push_back(flown);
    // The first row shows the hull the captain flies: the offer does not sell it again.
    for (const auto& value : *savedItemDefinitions)
        if (auto ship = value.as<ShipDefinition>(); ship && !(flown && ship->templateNumber == flown->templateNumber))
            itemDefinitions.push_back(ship);
    constructShop();
    createSlider();
    getHelper()->loopSound("ambient-shipmerchant.mp3");
}

bool ShipMerchant::isEscapePod() {
    return std::dynamic_pointer_cast<definitions::ship::ShipDefinitionEscape>(currentShip()) != nullptr;
}

// The cheap hull a captain in an escape pod is always offered; a short ship table offers
// its cheapest purchasable hull instead.
ShipMerchant::Ship ShipMerchant::escapePodOffer() const {
    // Returns a copy, because rollModifiers adds modifiers to the ship it is given and the shared
    // table must keep its plain templates. The fixed index needs a table of at least 23 entries;
    // with fewer, the search below runs, and of equally cheap hulls the first one wins.
    const auto& all = ShipDefinition::allDefinitions;
    if (!all || all->empty()) return nullptr;
    if (all->size() > static_cast<std::size_t>(ESCAPE_POD_OFFER) && (*all)[ESCAPE_POD_OFFER])
        return (*all)[ESCAPE_POD_OFFER]->copyForNewShip();
    Ship cheapest;
    for (const auto& t : *all)
        if (t && t->purchasable() && (!cheapest || t->price < cheapest->price)) cheapest = t;
    return cheapest ? cheapest->copyForNewShip() : nullptr;
}

// Tries random templates until one differs from the hulls already drawn in price or piloting
// level; a pair already in usedKeys, such as "5000,3", is rejected and drawn again. Returns null
// when the table is empty or DRAWS_PER_SHIP tries find nothing new, and the caller then ends the
// offer early.
ShipMerchant::Ship ShipMerchant::drawShip(int i, std::vector<std::string>& usedKeys) {
    const auto& all = ShipDefinition::allDefinitions;
    if (!all || all->empty()) return nullptr;
    for (int draw = 0; draw < DRAWS_PER_SHIP; ++draw) {
        const auto& t = (*all)[static_cast<std::size_t>(qor::tools::Random::randInt(0, static_cast<int>(all->size()) - 1))];
        Ship ship = t ? t->copyForNewShip() : nullptr;
        if (ship) {
            const auto key = std::to_string(ship->price) + "," + std::to_string(ship->pilotingLevel);
            if (std::find(usedKeys.begin(), usedKeys.end(), key) != usedKeys.end()) ship = nullptr;
        }
        // For a captain in a pod the first place is fixed: this replaces whatever was drawn, even
        // a valid ship.
        if (i == 0 && isEscapePod()) ship = escapePodOffer();
        if (ship) return ship;
    }
    return nullptr;
}

// Makes three separate rolls, each passing when its draw is below 0.2. A class is picked at most
// once per ship, so with two classes a ship gains at most two modifiers. If all three rolls pass,
// the third finds both names used, gives up after 100 tries and adds nothing.
void ShipMerchant::rollModifiers(ShipDefinition& ship) {
    std::vector<std::string> rolled;
    constexpr int classes = static_cast<int>(std::size(MODIFIER_CLASSES));
    for (int roll = 0; roll < MODIFIER_ROLLS; ++roll) {
        if (core::PlainRandom::next() >= MODIFIER_CHANCE) continue;
        std::string picked;
        for (int tries = 0; tries < 100 && picked.empty(); ++tries) {
            const std::string name = MODIFIER_CLASSES[qor::tools::Random::randInt(0, classes - 1)];
            if (std::find(rolled.begin(), rolled.end(), name) == rolled.end()) picked = name;
        }
        if (picked.empty()) continue;
        // Marked as used before appliesTo is asked, so a modifier that does not suit the ship is
        // not tried again on a later roll.
        rolled.push_back(picked);
        const auto modifier =
            std::dynamic_pointer_cast<definitions::modifier::ModifierDefinition>(core::Registry::make(picked));
        if (modifier && modifier->appliesTo(ship)) ship.modifiers.push_back(modifier);
    }
}

// Draws up to the offer size, noting each ship's price and level so that drawShip can avoid them.
// Hulls whose picture is still streaming are dropped after the draw and not replaced, so the offer
// can be shorter than the count. The sort comes last and keeps the drawn order between equal
// prices.
ShipMerchant::Ships ShipMerchant::generateShipDefinitions() {
    const int count = qor::Config::release ? OFFER_SIZE : DEBUG_OFFER_SIZE;
    std::vector<std::string> usedKeys;
    Ships offer;
    for (int i = 0; i < count; ++i) {
        const auto ship = drawShip(i, usedKeys);
        if (!ship) break;
        usedKeys.push_back(std::to_string(ship->price) + "," + std::to_string(ship->pilotingLevel));
        rollModifiers(*ship);
        offer.push_back(ship);
    }
    std::erase_if(offer, [](const Ship& s) { return s->im && s->im->streaming; });
    std::stable_sort(offer.begin(), offer.end(), [this](const Ship& a, const Ship& b) { return sdefs(a, b) < 0; });
    return offer;
}

// Orders ships like a three-way compare: the flown ship first, then by rising base price. Modified
// prices play no part, so the prices shown on the rows may not rise evenly.
int ShipMerchant::sdefs(const Ship& a, const Ship& b) {
    const auto current = currentShip();
    if (a == current) return -1;
    if (b == current) return 1;
    if (a->price > b->price) return 1;
    return a->price == b->price ? 0 : -1;
}

void ShipMerchant::constructShop() {
    // Each row adds ROW_SPACING to the extent, so it is reset first; otherwise a second build of
    // three rows would add another 540 to the 540 already there.
    scrollingExtent = initialScrollingExtent;
    for (const auto& row : shopItems) row->remove();
    shopItems.clear();
    for (std::size_t i = 0; i < itemDefinitions.size(); ++i) {
        const auto& ship = itemDefinitions[i];
        // Piloting 3 lists hulls up to level 13 and leaves out level 14. The same tests apply to
        // slot 0, so the flown ship has no row if it fails one of them.
        if (!ship || ship->pilotingLevel > piloting() + PILOTING_REACH || !ship->purchasable()) continue;
        // The tag is how _update, buyShip and tellRefusal get from a row back to its ship.
        createShipItem(ship, i == 0)->tag = core::Dynamic(ship);
    }
    for (const auto& row : shopItems) row->walkHierachy([this](const Ptr& e) { setViewport(*e); });
}

// Each call moves one line down: the first stat sits at y -18, the second at -4, the sixth at 52.
// createShipItem sets statsLevel back to 0 for each row, and an empty label and value leave a
// blank line.
void ShipMerchant::addStat(docked::ShopItem& row, const std::string& label, const std::string& value, bool warn) {
    statsLevel += 1;
    row.addChild(merchantRowText(label + value, warn ? MERCHANT_WARN_COLOUR : qor::Config::defaultTextColor), -174, 14 * statsLevel - 32);
}

PanelBase::Row ShipMerchant::createShipItem(const Ship& ship, bool isFirst) {
    const auto player = base::WorldData::runningPlayer();
    const int money = player ? player->money : 0;
    auto row = docked::ShopItem::create();
    row->setIsScreenCoordinates(true);
    // The price includes the ship's modifiers. The row displays cost, while buyShip and
    // tellRefusal work with amount, so the two must stay equal.
    row->cost = row->amount = ship->getModifiedPrice();
    row->selling = selling;
    row->setImage(Resources::getImage(isFirst ? "shop-bigcontainer0002.png" : "shop-bigcontainer0001.png"));
    row->setLayerByName("gui5");
    setViewport(*row);
    scrollingExtent += ROW_SPACING;

    auto picture = Entity::create();
    picture->setLayerByName("gui5");
    picture->setImage(ship->im);
    const double width = ship->im ? ship->im->getWidth() : 0;
    // Pictures are drawn at a quarter size but no wider than 100: a width of 300 gives 75 and
    // stays at 0.25, while 800 would give 200 and is scaled by 0.125 instead. Without an image the
    // width is 0 and the division is never reached.
    picture->scaleX = picture->scaleY = width * PICTURE_SCALE > PICTURE_MAX_WIDTH ? PICTURE_MAX_WIDTH / width : PICTURE_SCALE;
    picture->setHandleY(-1);
    row->addChild(picture, -230, -65);
    row->addChild(merchantRowText(ship->name.empty() ? "Ship" : ship->name, MERCHANT_NAME_COLOUR), -174, -65);
    row->addChild(merchantRowText(ship->group + " Class", qor::Config::defaultTextColor), -174, -45);
    statsLevel = 0;
    addStat(*row, "Cargo Space: ", std::to_string(ship->cargoSpace));
    addStat(*row, "Hull Strength: ", wholeNumber(ship->totalHealth));
    addStat(*row, "Special Weapon Slots: ", std::to_string(ship->slots));
    addStat(*row, "Bridge Item Slots: ", std::to_string(ship->getBridgeSlots()));
    addStat(*row, "", "");
    addStat(*row, "Min Piloting Level ", std::to_string(ship->pilotingLevel), ship->pilotingLevel > piloting());
    const std::string price = isFirst ? "Your Current Ship" : qor::tools::HumanReadable::formatMoney(row->cost);
    row->addChild(merchantRowText(price, !isFirst && row->cost > money ? MERCHANT_WARN_COLOUR : MERCHANT_NAME_COLOUR), 48, -65);

    auto button = Entity::create();
    button->setLayerByName("gui5");
    button->setImage(Resources::getImage("button0006.png"));
    button->getHelper()->setupButton("Buy", "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
    button->button->displayDisabled = Resources::getImage("button-disabled0006.png");
    button->button->displayOver = Resources::getImage("button-over0006.png");
    row->addChild(button, 237, -60);
    // Only release builds grey the button out. In other builds the click goes through to buyShip,
    // which checks money and piloting again.
    if (qor::Config::release && (piloting() < ship->pilotingLevel || money < row->cost)) button->button->disable();
    // The player's own ship cannot be bought, so its button is hidden and also moved far off the
    // panel, out of reach of the click test in _update.
    if (isFirst) {
        button->hide();
        button->childOffsetX = FAR_AWAY;
    }
    row->buy = button;
    ItemRow::clipChildren(*row);
    shopItems.push_back(row);
    return row;
}

void ShipMerchant::removeFromOffer(const Ship& ship) {
    // Compares pointers, not contents, so only the very ship that was bought leaves the stored
    // array, even if another hull has the same price and level.
    if (savedItemDefinitions)
        std::erase_if(*savedItemDefinitions, [&](const core::Dynamic& v) { return v.as<ShipDefinition>() == ship; });
    std::erase(itemDefinitions, ship);
}

bool ShipMerchant::clickedOnOwnLayer(qor::game::Entity& button) {
    const auto scene = getScene();
    return button.button && scene && scene->guiLayerOK(button.button->layer) && button.getHelper()->mHit();
}

void ShipMerchant::_update() {
    for (std::size_t k = 0; k < shopItems.size(); ++k) {
        const auto& row = shopItems[k];
        if (!row->buy || !clickedOnOwnLayer(*row->buy)) continue;
        if (!row->buy->button->enabled) {
            // A hull the captain cannot buy says why instead of staying silent.
            tellRefusal(*row);
            continue;
        }
        const int tradeIn = buyShip(*row);
        // Only -1 means refused. A trade-in of 0 is a completed purchase, as when there was no old
        // ship.
        if (tradeIn <= -1) continue;
        removeFromOffer(row->tag.as<ShipDefinition>());
        // Walks a copy of the child list, so that removing children cannot disturb the loop. The
        // emptied row stays in its place and shows the trade-in notice.
        if (row->children)
            for (const auto& child : std::vector<Ptr>(row->children->begin(), row->children->end())) child->remove();
        row->buy->hide();
        row->addBought("Your old ship traded in for $" + qor::tools::HumanReadable::formatInteger(tradeIn));
    }
    PanelBase::_update();
    arrange(std::vector<Ptr>(shopItems.begin(), shopItems.end()), ROW_SPACING);
}

// Does every check before changing anything, so a refused purchase leaves money, items and ship as
// they were. The trade-in is half the old ship's base price, rounded down: 1001 gives 500. The
// player must hold the full price beforehand, as the trade-in is paid only afterwards; a hull at
// 10000 with a trade-in of 2000 needs 10000 in hand and costs 8000 in the end.
int ShipMerchant::buyShip(docked::ShopItem& row) {
    const auto player = base::WorldData::runningPlayer();
    const auto ship = row.tag.as<ShipDefinition>();
    if (!player || !ship) return -1;
    const auto old = currentShip();
    const int tradeIn = old ? old->price / 2 : 0;
    // The rows were judged when they were built; a purchase since may have spent the money.
    if (tellRefusal(row)) return -1;
    if (player->getCargo() > ship->cargoSpace) {
        core::Registry::make("gui.NotEnoughCargoNotify");
        return -1;
    }
    // The fitted items are saved while the old ship is still at hand; once the front entry is
    // replaced below, the player no longer holds that ship.
    if (old)
        for (const auto& item : old->equippedItems())
            if (item) player->items.push_back(item);
    player->changeMoney(-std::int64_t{row.amount});
    player->changeMoney(tradeIn);
    qor::audio::GameSound::playSound("buy.mp3");
    qor::audio::GameSound::playSound("sting-levelup.mp3");
    // The ships drawn in the scene keep their own definition, so they are given the new one here.
    if (const auto s = getScene())
        for (const auto& e : *s->entities->every<battle::CapitalShip>())
            std::static_pointer_cast<battle::CapitalShip>(e)->setDefinition(ship);
    if (player->ships.empty()) player->ships.push_back(ship);
    else player->ships.front() = ship;
    return tradeIn;
}

// Every reason the row's hull cannot be bought, with its numbers, in one notice: the money
// short ("Insufficient Funds") and the Piloting level short, with the way to raise it.
bool ShipMerchant::tellRefusal(const docked::ShopItem& row) {
    const auto player = base::WorldData::runningPlayer();
    const auto ship = row.tag.as<ShipDefinition>();
    if (!player || !ship) return false;
    using qor::tools::HumanReadable;
    const bool poor = player->money < row.amount;
    std::string text = poor ? "You cannot afford to buy this. It costs " + HumanReadable::formatMoney(row.amount) +
                                  "; you hold " + HumanReadable::formatMoney(player->money) + "."
                            : "";
    const auto name = ship->name.empty() ? std::string("This ship") : ship->name;
    const auto piloting =
        player->skillShortfall(name, definitions::character::PlayerDefinition::SKILL_PILOTING, ship->pilotingLevel);
    // An empty piloting text means the level is high enough. When money and level both fall short,
    // the notice is titled for the money and its text gives both reasons, joined by a space.
    if (!poor && piloting.empty()) return false;
    if (!piloting.empty()) text += (text.empty() ? "" : " ") + piloting;
    gui::CannotBuyNotify::create(poor ? "Insufficient Funds" : "Piloting Level Too Low", text);
    return true;
}

CORE_REGISTER(ShipMerchant) {
    CORE_ADD_FIELDS(ShipMerchant, itemDefinitions, initialScrollingExtent, savedItemDefinitions, statsLevel)
}

}  // namespace panels
