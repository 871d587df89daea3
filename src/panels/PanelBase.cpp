/*
 * Sets up a panel's frame and scroll band, then builds, stacks and scrolls shop rows inside it.
 * construct measures the band, constructShopFraming adds tabs and slider and lowers the band's
 * top, and constructShop fills shopItems through createShopItem, so they run in that order. On
 * each tick _update turns the slider's position into the pixel offset i, and place puts every row
 * from it. Rows and slider are not children of the panel, so _remove takes them away one by one.
 */
#include "panels/PanelBase.h"

#include <algorithm>

#include "base/WorldData.h"
#include "definitions/TradeableDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "dialog/PortView.h"
#include "docked/ShopItem.h"
#include "gui/VerticalSlider.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"

namespace panels {

using qor::game::Entity;
using qor::resource::Resources;

namespace {

constexpr double CONTENT_SHIFT_X = 70;
constexpr double CONTENT_SHIFT_Y = -30;
constexpr double OFFSET_SHIFT_Y = -25;  // an explicit offset moves less than a position
constexpr int BASE_NAME_COLOUR = 0xBF988D;
constexpr int BASE_ILLEGAL_COLOUR = 0xFF484D;
constexpr int BASE_INFECTED_COLOUR = 0x3BEB64;
constexpr int BASE_NAME_X = -236;
constexpr int BASE_NAME_WIDTH = 186;  // a wider name is moved left so that it ends at the same place

// Anchored by its top left corner (both handles -1), so x and y are where the picture begins.
Entity::Ptr framePart(const std::string& image, double x, double y) {
    auto e = Entity::create();
    e->setIsScreenCoordinates(true);
    e->setImage(Resources::getImage(image));
    e->setHandleX(-1);
    e->setHandleY(-1);
    e->position->x = x;
    e->position->y = y;
    e->setLayerByName("gui4");
    return e;
}

}  // namespace

std::shared_ptr<PanelBase> PanelBase::create() {
    auto panel = std::make_shared<PanelBase>();
    panel->construct();
    return panel;
}

// Runs on the finished object, after its constructor, so the virtual panelName() already answers
// for the subclass; called from the constructor, it would give the base's empty name.
void PanelBase::construct() {
    InterfaceBase::construct();
    const auto scene = getScene();
    if (const auto& port = dialog::PortView::installed(); port.isPort(scene)) {
        // Every panel opened at a port tries the automatic repair.
        port.repairHull(scene);
        // Kept for addRowName, which marks the goods this event makes illegal.
        panicEvent = port.panicEvent(scene);
    }
    setIsScreenCoordinates(true);
    windowOffsetY = -28;
    totalOffsetX = 70;
    totalOffsetY = -30;
    sellingList.clear();
    // A panel without a backing of its own stands on the ship's inside.
    auto backing = Resources::getImage(panelName() + "_backing.png", true);
    if (!backing) backing = Resources::getImage("insideship_backing.png");
    // Balanced by the guiLayerPop in _remove.
    if (auto s = getScene()) s->guiLayerPush();
    setImage(backing);
    setLayerByName("gui4");
    setHandleX(-1);
    setHandleY(-1);
    shopItems.clear();
    auto hexagon = framePart("hexbacking.png", 0, 0);
    // The frame goes in through Entity::addChild, as the panel's own addChild would move it by the
    // content shift.
    Entity::addChild(hexagon);
    tabContainer = framePart("panelDivider0001.png", 130, 30);
    Entity::addChild(tabContainer);
    // framePart set handleY to -1, which makes the factor 0, so the strip's y of 30 is the result:
    // the band runs from 30 + 12 = 42 to 42 + 486 = 528.
    const double dividerBottom =
        tabContainer->position->y + tabContainer->getHeight() * (1 + tabContainer->handleY) * 0.5;
    scrollAreaStart = static_cast<int>(dividerBottom) + 12;
    scrollAreaEnd = scrollAreaStart + SCROLL_AREA_HEIGHT;
    scrollingExtent = 24;
    qor::Config::widescreenTransform(*this);
    qor::Config::widescreenTransform(*hexagon);
}

// Changes the child's own position as well as the offset handed on, so adding the same child twice
// shifts its position twice. Offsets of 400 and 94 are passed on as 470 and 69, while the position
// moves by 70 and -30.
Entity::Ptr PanelBase::addChild(const Ptr& child, double offsetX, double offsetY) {
    child->position->x += CONTENT_SHIFT_X;
    child->position->y += CONTENT_SHIFT_Y;
    return Entity::addChild(child, offsetX + CONTENT_SHIFT_X, offsetY + OFFSET_SHIFT_Y);
}

void PanelBase::createHorizontalDivider(double y) {
    auto divider = Entity::create();
    divider->setIsScreenCoordinates(true);
    divider->setLayer(layer.lock());
    divider->position->x = 454;
    divider->position->y = y;
    divider->setImage(Resources::getImage("horizontalDivider.png"));
    Entity::addChild(divider);
}

int PanelBase::getPriceCount(int a, int b) const {
    // The order of the prices does not matter: 100 against 120 and 120 against 100 both give 1.2
    // and two marks. A ratio of exactly 1.25 still gives two.
    if (a < b) std::swap(a, b);
    // Nothing compares with a free good: one mark.
    if (b <= 0) return 1;
    const double r = static_cast<double>(a) / b;
    if (r > 1.25) return 3;
    if (r > 1.15) return 2;
    return 1;
}

void PanelBase::setViewport(Entity& e) const {
    e.viewportY1 = scrollAreaStart;
    e.viewportY2 = scrollAreaEnd;
}

// Slot n counts from the band's top, and i pulls the stack up as the list scrolls. With the band
// at 72, an item 60 high in slot 2 and i at 50, the centre is at 72 + 30 + 120 - 50 = 172.
void PanelBase::place(Entity& item, int n, int spacing) {
    item.setIsScreenCoordinates(getIsScreenCoordinates());
    item.position->x = ROW_X + totalOffsetX;
    item.position->y = scrollAreaStart + item.getHeight() / 2 + n * spacing - i;
}

// Reads the current i through place, so the caller has to arrange again whenever the scroll
// changes. In reverse, the first of three items takes slot 2.
void PanelBase::arrange(const std::vector<Ptr>& items, int spacing, bool reverse) {
    const int count = static_cast<int>(items.size());
    for (int k = 0; k < count; ++k) place(*items[k], reverse ? count - k - 1 : k, spacing);
}

void PanelBase::createSlider() {
    // Needs the tabContainer made in construct, whose place and size give the slider its own.
    slider = gui::VerticalSlider::create(layer.lock());
    // Its left edge 5 beyond the divider strip, where the rows end: centred there, it would
    // cover the rows' right ends.
    slider->position->x = tabContainer->position->x + tabContainer->getWidth() + 5 + slider->getWidth() / 2;
    slider->position->y = tabContainer->position->y + tabContainer->getHeight() * 0.5;
}

int PanelBase::getPrice(const Tradeable& t) const { return t->getPrice(); }

void PanelBase::_update() {
    if (buyMode && buyMode->getHelper()->mHit()) {
        selling = false;
        constructShop();
    }
    if (sellMode && sellMode->getHelper()->mHit()) {
        selling = true;
        constructShop();
    }
    if (slider) {
        // The travel is what does not fit the band. Ten rows in a band from 72 to 528 give 600 -
        // 20 - 456 = 124. If one row goes while i is 62, the travel becomes 64 and scroll is set
        // to 62 / 64, which gives i = 62 again. A travel of 0 skips this step, so nothing is
        // divided by zero.
        const int height = std::max(0, scrollingExtent - 20 - (scrollAreaEnd - scrollAreaStart));
        // A list that grew or shrank while scrolled (a row that opened, a row sold out) keeps
        // its rows where they stand: nothing may slide under a pointer that stays still.
        if (height != slider->scrollHeight && height > 0 && slider->scrollHeight > 0)
            slider->scroll = std::clamp(static_cast<double>(i) / height, 0.0, 1.0);
        slider->scrollHeight = height;
        i = static_cast<int>(slider->scrollHeight * slider->scroll);
    }
    InterfaceBase::_update();
    // Placed after i is set above, so the rows follow this tick's scroll.
    const int count = static_cast<int>(shopItems.size());
    for (int k = 0; k < count; ++k) place(*shopItems[k], k, ROW_HEIGHT);
}

void PanelBase::_remove() {
    if (auto s = getScene()) s->guiLayerPop();
    if (slider) slider->remove();
    for (const auto& row : shopItems) row->remove();
    shopItems.clear();
}

Entity::Ptr PanelBase::makeTabButton(const std::string& label, int x) {
    auto tab = createButton(label, Resources::getImage("taboff.png"), x, scrollAreaStart);
    tab->button->displayDown = Resources::getImage("tabon.png");
    return tab;
}

// The tabs stand at the band's old top, so the band is lowered only after both are made: from 42
// to 72. Rows take their clipping from the band when they are built, so this has to come before
// constructShop.
void PanelBase::constructShopFraming(const std::string& label) {
    buyMode = makeTabButton("Buy " + label, 169);
    sellMode = makeTabButton("Sell " + label, 290);
    buyMode->setSelected(true);
    createSlider();
    scrollAreaStart += 30;
}

void PanelBase::constructShop() {
    // createShopItem adds ROW_HEIGHT for each row, so the sum starts again from 0 at every
    // rebuild.
    scrollingExtent = 0;
    for (const auto& row : shopItems) row->remove();
    shopItems.clear();
    if (selling) {
        const auto world = base::WorldData::getSingleton();
        const auto player = world ? world->player : nullptr;
        // The names cross over: getSellingList() gives what the player can sell, while the
        // sellingList field below holds what the Buy tab offers. The plain c->getPrice() goes in
        // as the normal cost, so a difference shows only where a subclass overrides getPrice.
        for (const auto& c : getSellingList()) {
            auto row = createShopItem(c, sellMultiple, c->getPrice());
            row->tag = core::Dynamic(c);
            row->amount = player ? player->commodityCount(c->getName()) : 0;
        }
        return;
    }
    for (const auto& c : sellingList) createShopItem(c, sellMultiple, c->getPrice())->tag = core::Dynamic(c);
}

// ---------------------------------------------------------------- shop rows

Entity::Ptr PanelBase::addRowPart(docked::ShopItem& row, const Ptr& part, double x, double y) const {
    part->setLayer(layer.lock());
    // A part drawn where its screen-fixed row is must be hit there too, wherever the camera stands.
    part->setIsScreenCoordinates(row.getIsScreenCoordinates());
    row.addChild(part, x, y);
    return part;
}

namespace {

Entity::Ptr textPart(const std::string& text, int size, int colour, double handleX) {
    auto e = Entity::create();
    e->getHelper()->setText(text, size, colour);
    e->setHandleX(handleX);
    return e;
}

Entity::Ptr smallButton(const std::string& image) {
    auto b = Entity::create();
    b->setImage(Resources::getImage(image));
    b->getHelper()->setupButton("", "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
    return b;
}

}  // namespace

void PanelBase::addRowName(docked::ShopItem& row, const Tradeable& t) const {
    bool illegal = t->isIllegal();
    // The event can only add to what is illegal, never lift a ban, and it is asked about
    // commodities alone. Infection wins over illegality in the colour.
    if (panicEvent)
        if (auto commodity = std::dynamic_pointer_cast<definitions::commodity::CommodityDefinition>(t))
            illegal = illegal || panicEvent->isIllegal(*commodity);
    const bool infected = t->isInfected();
    const int colour = infected ? BASE_INFECTED_COLOUR : illegal ? BASE_ILLEGAL_COLOUR : BASE_NAME_COLOUR;
    auto name = textPart((infected ? "Plagued " : "") + t->getName(), 12, colour, -1);
    const double width = name->getWidth();
    // A name 200 wide is 14 over, so it starts at -236 - 14 = -250 and ends at -50, just as one of
    // 186 does.
    addRowPart(row, name, BASE_NAME_X - std::max(0.0, width - BASE_NAME_WIDTH), -10);
}

// The row gets no position here; place gives it one from its index in shopItems on the next
// _update. A kind of 2 labels the button Equip whichever tab is open.
PanelBase::Row PanelBase::createShopItem(const Tradeable& t, int kind, int normalCost) {
    if (auto item = std::dynamic_pointer_cast<definitions::item::ItemDefinition>(t)) item->setupImages();
    const int price = getPrice(t);
    auto row = docked::ShopItem::create();
    row->cost = price;
    row->selling = selling;
    row->setImage(Resources::getImage("shop-container0001.png"));
    row->setLayer(layer.lock());
    setViewport(*row);
    scrollingExtent += ROW_HEIGHT;

    auto icon = Entity::create();
    icon->setImage(t->getImage());
    addRowPart(*row, icon, -260, 0);
    addRowName(*row, t);

    row->costDisplay = Entity::create();
    row->normalCost = normalCost;
    row->changeCostDisplay(price);
    row->costDisplay->setHandleX(-1);
    // The market is recognised by its registered class name, so that name and this string have to
    // change together.
    const bool market = core::isA(*this, "panels.CommodityMarket");
    addRowPart(*row, row->costDisplay, market ? -54 : -126, -10);

    row->equipLogic = kind == 2;
    const std::string label = row->equipLogic ? "Equip" : selling ? "Sell" : "Buy";
    auto action = Entity::create();
    action->setImage(Resources::getImage("button0006.png"));
    action->setLayer(layer.lock());
    action->getHelper()->setupButton(label, "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
    action->button->displayDisabled = Resources::getImage("button-disabled0006.png");
    action->button->displayOver = Resources::getImage("button-over0006.png");
    row->buy = addRowPart(*row, action, 237, 0);
    row->selling = selling;

    // Comes after row->buy is set, because addRowAmounts may hide that button, and before the
    // clipping is copied, because parts added later would not be clipped to the band.
    if (kind == 1) addRowAmounts(*row, t);
    if (row->children)
        for (const auto& part : *row->children) {
            part->viewportX1 = row->viewportX1;
            part->viewportY1 = row->viewportY1;
            part->viewportX2 = row->viewportX2;
            part->viewportY2 = row->viewportY2;
        }
    shopItems.push_back(row);
    return row;
}

void PanelBase::addRowAmounts(docked::ShopItem& row, const Tradeable& t) {
    row.multi = true;
    row.amountDisplay = Entity::create();
    row.amountDisplay->setHandleX(1);
    addRowPart(row, row.amountDisplay, 80, 0);
    row.amountUp = addRowPart(row, smallButton("shop-up.png"), 100, -10);
    row.amountDown = addRowPart(row, smallButton("shop-down.png"), 100, 10);
    row.amountMax = createSmallButton("Max");
    row.amountMax->setIsScreenCoordinates(row.getIsScreenCoordinates());
    row.addChild(row.amountMax, 154, 0);
    auto youHave = addRowPart(row, textPart("You Have: ", 12, qor::Config::defaultTextColor, -1), -236, 10);
    row.youHaveDisplay = addRowPart(row, textPart("100", 12, qor::Config::defaultTextColor, -1), -54, 10);
    // Stock and trade level matter to buying alone, so a Sell row is complete here.
    if (selling) return;
    // Stock is known only where a market keeps it; elsewhere the row shows none.
    const int stock = marketStock(t);
    // A stock of 0 is still shown and caps the purchase at 0; a negative one leaves buyingCap as
    // it was.
    if (stock >= 0) {
        auto shadow = textPart(std::to_string(stock), 10, static_cast<int>(0xFF000000u), 1);
        shadow->setAlpha(0);
        row.theyHaveShadow = addRowPart(row, shadow, -233, 13);
        row.theyHave = addRowPart(row, textPart(std::to_string(stock), 12, static_cast<int>(0xFFFFFFFFu), 1), -240, 10);
        row.buyingCap = stock;
    }
    if (t->canBuy()) return;
    // Below the trade level the row stays as a notice: its controls go, and the "You Have" text is
    // reused for the level needed.
    for (const auto& part : {row.buy, row.amountUp, row.amountDown, row.amountDisplay, row.amountMax, row.youHaveDisplay})
        part->hide();
    row.forceHideAmount = true;
    youHave->getHelper()->setText("Min Trade Level " + std::to_string(t->tradeLevel()), 12,
                                  static_cast<int>(0xFFFF0000u));
}

CORE_REGISTER(PanelBase) {
    CORE_ADD_FIELDS(PanelBase, typeName, shopItems, slider, scrollAreaStart, scrollAreaEnd, selling, sellMultiple,
                    yourMoney, buyMode, sellMode, sellingList, totalOffsetX, totalOffsetY, windowOffsetY, panicEvent,
                    tabContainer, scrollingExtent, i)
}

}  // namespace panels
