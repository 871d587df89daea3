/*
 * Runs a dock's item dealer, where the player buys from a stock and sells items of their own.
 * construct() takes the stock kept for the dock in the world's timed data, or stores a newly drawn
 * one, and adds what the player's missions put on sale. Two lists follow from this: baseList is
 * the stored stock, while sellingList is what this panel offers, mission items included.
 * createShopItem() turns an item into a row, and _update() watches the rows' buttons and hands a
 * click to buy() or sell(), which move the item and the money and keep the lists in step.
 */
#include "panels/ShipItems.h"

#include <algorithm>
#include <set>
#include <string>

#include "base/WorldData.h"
#include "core/RandomAside.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/EngineDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "dialog/PortView.h"
#include "docked/ShopItem.h"
#include "panels/ItemRow.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/Random.h"
#include "qor/tools/Reflection.h"

namespace panels {

using definitions::item::ItemDefinition;
using qor::Config;
using qor::game::Entity;

namespace {

constexpr int ITEMS_NAME_COLOUR = 0xBF988D;
constexpr int ITEMS_WARN_COLOUR = 0xFF0000;

// The first skill is Weapons; without a player or skills the level counts as 0.
int weaponsSkill() {
    const auto player = base::WorldData::runningPlayer();
    return player && !player->skills.empty() ? player->skills[0] : 0;
}

Entity::Ptr itemsRowText(const std::string& text, int colour) { return ItemRow::text(text, colour); }

}  // namespace

std::shared_ptr<ShipItems> ShipItems::create() {
    auto panel = std::make_shared<ShipItems>();
    panel->construct();
    return panel;
}

void ShipItems::construct() {
    PanelBase::construct();
    typeName = "Ship Items";
    // The stock is drawn even when a stored one is then used. Moving this into the branch below
    // would change how far the game's random sequence has advanced after a visit.
    const auto fresh = generateItemDefinitions();
    const auto world = base::WorldData::getSingleton();
    // Without a dock number the stock is kept under 0, shared with a dock of that number.
    const auto dock = dialog::PortView::installed().dockNumber(qor::Machine::currentlyUpdatingScene);
    const auto key = STORE_PREFIX + std::to_string(dock.value_or(0));
    baseList = world ? world->getTimedData(key).arrayPtr() : nullptr;
    if (!baseList) {
        baseList = std::make_shared<core::DynArray>();
        for (const auto& item : fresh) baseList->push_back(core::Dynamic(item));
        if (world) world->setTimedData(key, core::Dynamic(baseList));
    }
    Items list;
    for (const auto& value : *baseList)
        if (auto item = value.as<ItemDefinition>()) list.push_back(item);
    // The items the player's missions put on sale here are offered too, never stored.
    if (const auto player = base::WorldData::runningPlayer())
        for (const auto& quest : player->quests)
            if (auto item = quest ? std::dynamic_pointer_cast<ItemDefinition>(quest->getShopShipItem()) : nullptr)
                list.push_back(item);
    // Mission items were appended at the end, so the list is sorted again to put them in their
    // place by price. Outside release the order stays as built.
    if (Config::release)
        std::stable_sort(list.begin(), list.end(), [this](const Item& a, const Item& b) { return sdefs(a, b) < 0; });
    sellingList.assign(list.begin(), list.end());
    scrollAreaStart = windowOffsetY + 70;
    constructShopFraming("Items");
    scrollAreaStart += 14;
    // The area's bounds are settled here because constructShop() builds and clips the rows next.
    scrollAreaEnd = scrollAreaStart + ROWS_SHOWN * ROW_SPACING;
    constructShop();
    for (const auto& tab : {buyMode, sellMode})
        if (tab) tab->position->y = scrollAreaStart - tab->getHeight() / 2 + 3;
    getHelper()->loopSound("ambient-shipmerchant.mp3");
    createHorizontalDivider(83);
}

// Copies each usable definition, so that the dealer's items are separate from the table's. Engines
// and deprecated items are left out.
ShipItems::Items ShipItems::generateAllItems() {
    Items all;
    if (!ItemDefinition::allDefinitions) return all;
    for (const auto& t : *ItemDefinition::allDefinitions)
        if (t && !t->deprecated && !std::dynamic_pointer_cast<definitions::item::EngineDefinition>(t))
            all.push_back(qor::tools::Reflection::copyAs(t));
    return all;
}

// In release, draws a random number of different items within the player's reach, cheapest first.
// Otherwise the whole usable table is the stock, whatever the player's skill.
ShipItems::Items ShipItems::generateItemDefinitions() {
    if (!Config::release) return generateAllItems();
    const int count = qor::tools::Random::randInt(STOCK_MIN, STOCK_MAX);
    Items stock;
    std::set<std::string> offered;
    const int reach = weaponsSkill() + WEAPONS_REACH;
    while (static_cast<int>(stock.size()) < count) {
        // An item already on the shelf is put back and another drawn: the dealer lists each
        // item once, and still as many rows as the count drawn.
        Item found;
        // The limit on draws keeps a table with few fitting items from holding the loop forever.
        // Items count as the same when their names match.
        for (int draw = 0; draw < DRAWS_PER_ITEM && !found; ++draw) {
            auto item = ItemDefinition::generateRandomItem();
            if (onOffer(item, reach) && !offered.count(item->getName())) found = item;
        }
        // A table with few sellable items left unoffered is seldom drawn from: the row then takes
        // one of those alike, and the shelf is short only once none is left.
        if (!found) found = unofferedItem(reach, offered);
        // Nothing fitting is left, so the count can no longer be reached and the loop has to end
        // here.
        if (!found) break;
        offered.insert(found->getName());
        stock.push_back(found);
    }
    std::stable_sort(stock.begin(), stock.end(), [this](const Item& a, const Item& b) { return sdefs(a, b) < 0; });
    return stock;
}

ShipItems::Item ShipItems::unofferedItem(int reach, const std::set<std::string>& offered) {
    // Drawn aside, so that the game's later chances are those a short shelf left it.
    const core::RandomAside aside;
    Items left;
    if (ItemDefinition::allDefinitions)
        for (const auto& t : *ItemDefinition::allDefinitions)
            if (onOffer(t, reach) && !offered.count(t->getName())) left.push_back(t);
    if (left.empty()) return nullptr;
    // The upper bound is the last index: with three items left the draw is from 0 to 2. The level
    // is set on a copy, leaving the table's entry as it was.
    auto item = left[static_cast<std::size_t>(qor::tools::Random::randInt(0, static_cast<int>(left.size()) - 1))]->copy();
    item->level = 0;
    item->setupImages();
    return item;
}

// The reach itself is excluded: with a reach of 5 an item of weapons level 4 is offered and one of
// level 5 is not.
bool ShipItems::onOffer(const Item& item, int reach) {
    return item && !item->deprecated && item->weaponsLevel < reach &&
           !std::dynamic_pointer_cast<definitions::item::EngineDefinition>(item);
}

// Returns a negative, zero or positive result, so testing for below zero sorts by rising price:
// 100 against 250 gives -1. Equal prices give 0, and the stable sorts then keep their earlier
// order.
int ShipItems::sdefs(const Item& a, const Item& b) {
    if (a->price > b->price) return 1;
    return a->price == b->price ? 0 : -1;
}

// These are the player's own items, a copied list that is empty without a player. The member
// sellingList is the other side, the dealer's offer.
PanelBase::TradeableList ShipItems::getSellingList() {
    TradeableList list;
    if (const auto player = base::WorldData::runningPlayer()) list.assign(player->items.begin(), player->items.end());
    return list;
}

void ShipItems::constructShop() {
    PanelBase::constructShop();
    scrollingExtent += 20;
    for (const auto& row : shopItems) row->walkHierachy([this](const Ptr& e) { setViewport(*e); });
}

// Builds the row for one item, in either mode; goods that are not items go to the base panel's
// row. The order of steps counts: the cost text is in place before the cost is written, and
// clipping comes after the last child is added.
PanelBase::Row ShipItems::createShopItem(const Tradeable& t, int, int normalCost) {
    const auto item = std::dynamic_pointer_cast<ItemDefinition>(t);
    if (!item) return PanelBase::createShopItem(t, 0, normalCost);
    // A row only shows the player an item: its entities draw their animation phases aside, so
    // what the dealer lists leaves the seeded game's later chances as they were.
    const core::RandomAside aside;
    auto row = docked::ShopItem::create();
    row->cost = getPrice(t);
    row->selling = selling;
    row->setImage(qor::resource::Resources::getImage("shop-itemcontainer0001.png"));
    row->setLayerByName("gui5");
    setViewport(*row);
    scrollingExtent += ROW_SPACING;
    ItemRow::addIcon(*row, *item, -252, 20);
    ItemRow::addName(*row, *item, ITEMS_NAME_COLOUR, -277, -30);
    row->costDisplay = itemsRowText("", ITEMS_NAME_COLOUR);
    row->normalCost = normalCost;
    row->changeCostDisplay(row->cost);
    row->addChild(row->costDisplay, -277, -10);
    ItemRow::addDetails(*row, *item, -56, 124, -30);
    // A requirement of level 1 is not mentioned. At skill 3 an item needing level 4 shows it in
    // red, but its button stays usable and buy() makes the refusal.
    if (item->weaponsLevel > 1)
        row->addChild(itemsRowText("Min Weapons Level " + std::to_string(item->weaponsLevel),
                              item->weaponsLevel > weaponsSkill() ? ITEMS_WARN_COLOUR : Config::defaultTextColor),
                      -56, 30);

    auto button = Entity::create();
    button->setLayerByName("gui5");
    button->setImage(qor::resource::Resources::getImage("button0006.png"));
    button->getHelper()->setupButton(selling ? "Sell" : "Buy", "", Config::buttonFontSize, Config::buttonFontColor);
    button->button->displayDisabled = qor::resource::Resources::getImage("button-disabled0006.png");
    button->button->displayOver = qor::resource::Resources::getImage("button-over0006.png");
    row->addChild(button, 237, -20);
    const auto player = base::WorldData::runningPlayer();
    // This is decided once, when the row is built; buy() compares price and money again at the
    // click.
    if (!selling && !Config::buyAnything && (!player || item->getTotalPrice() > player->money)) {
        button->button->disable();
        // Out of reach: the price in red, as the market and the shipyard show theirs.
        row->costDisplay->getHelper()->setText(qor::tools::HumanReadable::formatMoney(row->cost), 11, ITEMS_WARN_COLOUR);
    }
    row->buy = button;
    ItemRow::clipChildren(*row);
    shopItems.push_back(row);
    return row;
}

// Returns true when the row has been taken out of shopItems, which tells _update() to stop walking
// that list. The item joins sellingList but not baseList, so the dealer offers it in this panel
// without its entering the stored stock.
bool ShipItems::sell(const Row& row) {
    const auto player = base::WorldData::runningPlayer();
    const auto item = row->tag.as<ItemDefinition>();
    if (!player || !item) return false;
    player->removeItem(item);
    player->changeMoney(item->getPrice());
    sellingList.push_back(item);
    qor::audio::GameSound::playSound("sell.mp3");
    std::erase(shopItems, row);
    row->remove();
    return true;
}

// Unlike a sale, a purchase leaves the row in shopItems, emptied and marked as bought, so the
// caller's index stays valid. With Config::buyAnything set, neither skill nor money is tested and
// nothing is charged.
void ShipItems::buy(const Row& row) {
    const auto player = base::WorldData::runningPlayer();
    const auto item = row->tag.as<ItemDefinition>();
    if (!player || !item) return;
    const bool able = item->weaponsLevel <= weaponsSkill() && item->getPrice() <= player->money;
    if (!able && !Config::buyAnything) return;
    player->addItem(item);
    if (!Config::buyAnything) player->changeMoney(-std::int64_t{item->getPrice()});
    std::erase(sellingList, item);
    // A mission's item was never in baseList, so for it this finds nothing.
    if (baseList) std::erase_if(*baseList, [&](const core::Dynamic& v) { return v.as<ItemDefinition>() == item; });
    qor::audio::GameSound::playSound("buy.mp3");
    // The children are copied first, since removing one can change the list being walked.
    // addBought() follows the clearing so that its mark is not cleared too.
    if (row->children)
        for (const auto& child : std::vector<Ptr>(row->children->begin(), row->children->end())) child->remove();
    row->buy->hide();
    row->addBought();
}

void ShipItems::_update() {
    // The tab of the mode shown stays pressed.
    if (buyMode && buyMode->button) buyMode->button->selected = !selling;
    if (sellMode && sellMode->button) sellMode->button->selected = selling;
    for (std::size_t k = 0; k < shopItems.size(); ++k) {
        // A copy, not a reference: sell() erases the row from shopItems while still using it.
        const auto row = shopItems[k];
        // The button's own test: only on the dealer's interface layer, so a click on a notice
        // above the list does not buy or sell what lies under it.
        if (!row->buy || !row->buy->button || !row->buy->button->mHit()) continue;
        if (selling) {
            // After a sale the later rows have moved up one index, so the walk ends for this
            // frame. A sale that did not happen changes nothing and the walk goes on.
            if (sell(row)) break;
        } else {
            buy(row);
        }
    }
    PanelBase::_update();
    arrange(std::vector<Ptr>(shopItems.begin(), shopItems.end()), ROW_SPACING);
}

CORE_REGISTER(ShipItems) { CORE_ADD_FIELDS(ShipItems, baseList) }

}  // namespace panels
