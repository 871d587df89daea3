/*
 * Lists the items fitted to the player's ship and the spare ones, and moves an item between the
 * two when its button is clicked. construct builds the preview, the rows and the hull gauge;
 * afterwards _update passes clicks to toggle and calls buildItems again when something changed.
 * The rows are created once and held in keepOrder, while shopItems holds the same rows for drawing
 * and clicks. A row's equipped flag is only as fresh as the last buildItems, so every change of
 * fit must be followed by one.
 */
#include "panels/ShipPanel.h"

#include <algorithm>

#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/EngineDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/item/SpecialWeapon.h"
#include "definitions/item/Weapon.h"
#include "definitions/ship/ShipDefinition.h"
#include "dialog/PortView.h"
#include "docked/ShopItem.h"
#include "screens/Bar.h"
#include "panels/ItemRow.h"
#include "qor/Config.h"
#include "qor/audio/GameSound.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"

namespace panels {

using definitions::item::ItemDefinition;
using qor::game::Entity;
using qor::resource::Resources;

namespace {

constexpr int PANEL_NAME_COLOUR = 0xBF988D;
constexpr double PREVIEW_HEIGHT = 80;

// The ship at the front of the player's list, or null without a player or a ship; the panel still
// opens then, with no preview and an empty gauge.
std::shared_ptr<definitions::ship::ShipDefinition> shipInUse() {
    const auto player = base::WorldData::runningPlayer();
    return player && !player->ships.empty() ? player->ships.front() : nullptr;
}

}  // namespace

std::shared_ptr<ShipPanel> ShipPanel::create() {
    auto panel = std::make_shared<ShipPanel>();
    panel->construct();
    return panel;
}

void ShipPanel::construct() {
    PanelBase::construct();
    typeName = "Mechanic";
    buildPreview();
    // Must be set before buildItems, because each row copies it as the upper edge of its visible
    // area when it is created.
    scrollAreaStart = windowOffsetY + 126;
    buildItems();
    createSlider();
    buildHealthMeter();
    getHelper()->loopSound("ambient-mechanics.mp3");
    createHorizontalDivider(95);
}

void ShipPanel::buildPreview() {
    const auto ship = shipInUse();
    // Without a ship cs stays null, which _remove checks for.
    if (!ship) return;
    cs = battle::CapitalShip::create(0);
    cs->position->x = totalOffsetX + 205;
    cs->position->y = totalOffsetY + 112 + windowOffsetY;
    cs->onShipPanel = true;
    cs->setIsScreenCoordinates(true);
    cs->tintOnDepth = false;
    cs->layers = {"guiCS1", "guiCS2", "guiCS3"};
    cs->setDefinition(ship);
    const double height = cs->getHeight();
    // Shrinks tall ships to a height of 80 and never enlarges small ones: a height of 200 gives
    // 0.4, a height of 60 stays at 1. A height of 0 also gives 1, which avoids dividing by zero.
    cs->depth = height > 0 ? std::min(1.0, PREVIEW_HEIGHT / height) : 1;
}

void ShipPanel::buildHealthMeter() {
    const auto ship = shipInUse();
    healthCost = ship ? ship->healthCost() : 0;
    healthMeter = screens::Bar::create("hslider-big-backing.png", "hslider-big-front.png", "gui5");
    healthMeter->position->x = 560;
    healthMeter->position->y = 100;
    healthMeter->setProgress(ship && ship->totalHealth > 0 ? ship->health / ship->totalHealth : 0);
    healthMeter->setTag("Hull");
    // An undamaged ship has no repair cost, so its gauge carries no price and no "Free!" either.
    if (healthCost > 0) {
        std::string cost = "$";
        cost += std::to_string(healthCost);
        healthMeter->setInnerTag(dialog::PortView::installed().repairFree(getScene()) ? "Free!" : cost);
    }
    addChild(healthMeter);
}

// The first matching type decides the rank, and the ranks set the order of the spare items. An
// item of no listed type gets OTHER_RANK, which sortList never reaches.
int ShipPanel::sortNumber(const ItemDefinition& item) {
    if (dynamic_cast<const definitions::item::Weapon*>(&item)) return 0;
    if (dynamic_cast<const definitions::item::SpecialWeapon*>(&item)) return 1;
    if (dynamic_cast<const definitions::item::EngineDefinition*>(&item)) return 2;
    if (dynamic_cast<const definitions::item::BridgeItem*>(&item)) return 3;
    return OTHER_RANK;
}

// Goes through the list once for each rank, which keeps the given order within a rank: bridge
// device, gun A, bay, gun B comes out as gun A, gun B, bay, bridge device. Null entries and items
// of OTHER_RANK are left out.
ShipPanel::Items ShipPanel::sortList(const Items& items) {
    Items sorted;
    for (int rank = 0; rank < OTHER_RANK; ++rank)
        for (const auto& item : items)
            if (item && sortNumber(*item) == rank) sorted.push_back(item);
    return sorted;
}

void ShipPanel::buildItems() {
    const auto ship = shipInUse();
    const auto player = base::WorldData::runningPlayer();
    const Items fitted = ship ? ship->equippedItems() : Items{};
    // Only the first call creates rows. Later calls skip this block and just refresh the flags,
    // labels and backings, so no row is moved or doubled.
    if (!keepOrder) {
        keepOrder = std::make_shared<std::vector<Row>>();
        for (const auto& item : fitted) {
            // A fitted engine gets no row and so cannot be taken out here, whereas a spare engine
            // does get one from the list below.
            if (!item || std::dynamic_pointer_cast<definitions::item::EngineDefinition>(item)) continue;
            auto row = createShopItem(item, EQUIP_ROW);
            row->tag = core::Dynamic(item);
            row->equipped = true;
            keepOrder->push_back(row);
        }
        for (const auto& item : sortList(player ? player->items : Items{})) {
            auto row = createShopItem(item, EQUIP_ROW);
            row->tag = core::Dynamic(item);
            keepOrder->push_back(row);
        }
    }
    // Works the flag out anew from the ship's real fit, comparing item pointers, so two items of
    // the same kind are still told apart.
    for (const auto& row : *keepOrder)
        row->equipped = std::find(fitted.begin(), fitted.end(), row->tag.as<ItemDefinition>()) != fitted.end();
    for (const auto& row : shopItems) {
        row->buy->getHelper()->setupButton(row->equipped ? "Unequip" : "Equip", "", qor::Config::buttonFontSize,
                                           qor::Config::buttonFontColor);
        row->setImage(Resources::getImage(row->equipped ? "shop-itemcontainer0002.png" : "shop-itemcontainer0001.png"));
        row->walkHierachy([this](const Ptr& e) { setViewport(*e); });
    }
}

// The row kind passed in is ignored. Goods that are not items go to the base class as an
// EQUIP_ROW; for the rest the row is built here and added to shopItems, and the caller sets the
// tag that toggle relies on.
PanelBase::Row ShipPanel::createShopItem(const Tradeable& t, int, int normalCost) {
    const auto item = std::dynamic_pointer_cast<ItemDefinition>(t);
    if (!item) return PanelBase::createShopItem(t, EQUIP_ROW, normalCost);
    auto row = docked::ShopItem::create();
    row->cost = getPrice(t);
    row->selling = selling;
    row->setImage(Resources::getImage("shop-mediumcontainer0001.png"));
    row->setLayer(layer.lock());
    row->viewportY1 = scrollAreaStart;
    row->viewportY2 = scrollAreaEnd;
    scrollingExtent += ROW_SPACING;
    ItemRow::addIcon(*row, *item, -252, 20);
    ItemRow::addName(*row, *item, PANEL_NAME_COLOUR, -277, -30);
    if (dynamic_cast<definitions::item::BridgeItem*>(item.get()))
        row->addChild(ItemRow::text("Quantity: " + std::to_string(item->quantity), PANEL_NAME_COLOUR, "gui5", 12), -277, -13);
    // The price label is created and filled in but then hidden, as nothing is sold at the
    // mechanic's.
    row->costDisplay = ItemRow::text("", PANEL_NAME_COLOUR);
    row->normalCost = normalCost;
    row->changeCostDisplay(row->cost);
    row->addChild(row->costDisplay, -277, -10);
    row->costDisplay->hide();
    ItemRow::addDetails(*row, *item, 34 - 90, 34 + 90, -30);
    auto button = Entity::create();
    button->setLayer(layer.lock());
    button->setImage(Resources::getImage("button0006.png"));
    button->getHelper()->setupButton("Equip", "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
    button->button->displayDisabled = Resources::getImage("button-disabled0006.png");
    button->button->displayOver = Resources::getImage("button-over0006.png");
    row->equipLogic = true;
    row->addChild(button, 237, -20);
    row->buy = button;
    ItemRow::clipChildren(*row);
    shopItems.push_back(row);
    return row;
}

// True when the ship's fit changed.
bool ShipPanel::toggle(docked::ShopItem& row) {
    // An item changes lists only after the ship has accepted the change. If equipItem or
    // unequipItem refuses, the function returns before touching the player's items, so the item is
    // neither lost nor listed twice.
    const auto player = base::WorldData::runningPlayer();
    const auto ship = shipInUse();
    const auto item = row.tag.as<ItemDefinition>();
    if (!player || !ship || !item) return false;
    // Trusts the flag set by the last buildItems to choose the direction.
    if (row.equipped) {
        qor::audio::GameSound::playSound("unequip.mp3");
        if (!ship->unequipItem(item)) return false;
        player->items.push_back(item);
        return true;
    }
    if (!ship->equipItem(item)) {
        qor::audio::GameSound::playSound("equip-fail.mp3");
        return false;
    }
    player->removeItem(item);
    qor::audio::GameSound::playSound("equip.mp3");
    return true;
}

void ShipPanel::_update() {
    bool changed = false;
    for (std::size_t k = 0; k < shopItems.size(); ++k) {
        const auto& row = shopItems[k];
        if (!row->buy || !row->buy->getHelper()->mHit()) continue;
        // toggle stands to the left of the "or" so that it still runs when an earlier row has
        // already set changed.
        changed = toggle(*row) || changed;
        // Gives the ships in the scene the definition again after a click, so that what they show
        // follows the new fit.
        if (const auto s = getScene())
            for (const auto& e : *s->entities->every<battle::CapitalShip>())
                std::static_pointer_cast<battle::CapitalShip>(e)->setDefinition(shipInUse());
    }
    // Waits until the loop is over, so the rows are refreshed once however many were clicked.
    if (changed) buildItems();
    PanelBase::_update();
    arrange(std::vector<Ptr>(shopItems.begin(), shopItems.end()), ROW_SPACING);
}

void ShipPanel::_remove() {
    // The preview was never added as a child of this panel, unlike the gauge, so it has to be
    // removed separately.
    if (cs) cs->remove();
    PanelBase::_remove();
}

CORE_REGISTER(ShipPanel) { CORE_ADD_FIELDS(ShipPanel, cs, healthMeter, healthCost) }

}  // namespace panels
