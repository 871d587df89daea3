/*
 * Builds one commodity row and runs its quantity spinner. The construct step sets the row's
 * coordinate mode and layer first, because each child added through part copies them. From then on
 * _update turns button hits and held arrows into countValue, bounds it by the amount carried and
 * redraws both figures. The row drops nothing itself: its owner reads countValue and the action
 * button.
 */
#include "panels/CargoCommodityItem.h"

#include <algorithm>

#include "definitions/commodity/CommodityDefinition.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"

namespace panels {

using qor::resource::Resources;
using qor::tools::HumanReadable;

namespace {
constexpr int NAME_COLOUR = 0xBF988D;
constexpr int ILLEGAL_COLOUR = 0xFF484D;
constexpr int INFECTED_COLOUR = 0x3BEB64;
constexpr int WHITE = -1;
constexpr double CARGO_NAME_X = -236;
constexpr double NAME_WIDTH = 186;
}  // namespace

std::shared_ptr<CargoCommodityItem> CargoCommodityItem::create(
    const std::shared_ptr<definitions::commodity::CommodityDefinition>& item, const std::string& actionText) {
    auto row = std::make_shared<CargoCommodityItem>();
    row->construct(item, actionText);
    return row;
}

void CargoCommodityItem::construct(const std::shared_ptr<definitions::commodity::CommodityDefinition>& commodity,
                                   const std::string& label) {
    Entity::construct();
    item = commodity;
    actionText = label;
    setIsScreenCoordinates(true);
    setLayerByName("gui5");
    setImage(Resources::getImage("shop-container0001.png"));
    countTimer = countValue = 0;
    // Without a commodity the row keeps just its background and the child pointers stay null;
    // _update tests the same item before it touches them.
    if (!item) return;
    icon = Entity::create();
    icon->setImage(item->getImage());
    part(icon, -260, 0);
    buildName();
    // The good's price across the galaxy, named as such: nothing else on the map says what it is.
    cost = text("Base price: " + HumanReadable::formatMoney(item->getPrice()), 11, NAME_COLOUR, -1, -54, -10);
    youHaveLabel = text("You have: ", 12, qor::Config::defaultTextColor, -1, -236, 10);
    youHaveValue = text(HumanReadable::formatInteger(item->amount), 12, NAME_COLOUR, -1, -54, 10);
    count = text("0", 16, WHITE, 1, 90, 0);
    countUp = button("shop-up.png", "", false, 100, -10);
    countDown = button("shop-down.png", "", false, 100, 10);
    countMax = button("button0006.png", "Max", true, 154, 0);
    action = button("button0006.png", actionText, true, 237, 0);
}

CargoCommodityItem::Ptr CargoCommodityItem::part(const Ptr& e, double x, double y) {
    e->setIsScreenCoordinates(getIsScreenCoordinates());
    e->setLayer(layer.lock());
    addChild(e, x, y);
    return e;
}

CargoCommodityItem::Ptr CargoCommodityItem::text(const std::string& line, int size, int colour, double handleX, double x,
                                                 double y) {
    auto e = Entity::create();
    e->getHelper()->setText(line, size, colour);
    e->setHandleX(handleX);
    return part(e, x, y);
}

CargoCommodityItem::Ptr CargoCommodityItem::button(const std::string& image, const std::string& label, bool full,
                                                   double x, double y) {
    auto e = Entity::create();
    e->setImage(Resources::getImage(image));
    // The label takes the button's layer when it is made: on none, it would not be drawn.
    e->setLayer(layer.lock());
    e->getHelper()->setupButton(label, "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
    if (full) {
        e->button->displayDisabled = Resources::getImage("button-disabled0006.png");
        e->button->displayOver = Resources::getImage("button-over0006.png");
    }
    return part(e, x, y);
}

// Infection is tested after legality, so a good that is both shows in the infected colour, with
// the prefix.
void CargoCommodityItem::buildName() {
    int colour = NAME_COLOUR;
    std::string label = item->getName();
    if (item->isIllegal()) colour = ILLEGAL_COLOUR;
    if (item->isInfected()) {
        colour = INFECTED_COLOUR;
        label = "Plagued " + label;
    }
    name = Entity::create();
    name->getHelper()->setText(label, 12, colour);
    name->setHandleX(-1);
    // The width is known only once the text is set. A name up to 186 wide starts at -236; one 200
    // wide starts 14 further left, at -250, so that its right end stays at the same limit.
    const double width = name->getWidth();
    part(name, CARGO_NAME_X - std::max(0.0, width - NAME_WIDTH), -10);
}

void CargoCommodityItem::_update() {
    Entity::_update();
    if (!item) return;
    if (countMax->button && countMax->button->mHit()) countValue = item->amount;
    else if (countUp->button && countUp->button->mHit()) countValue += 1;
    else if (countDown->button && countDown->button->mHit()) countValue -= 1;
    const bool down = countDown->getHelper()->mDown();
    const bool up = countUp->getHelper()->mDown();
    // Counts the ticks an arrow is held and falls back to 0 on release, so a short press changes
    // the count by its hit alone. With a limit of 100 the repeat starts on the 101st held tick and
    // then moves by one a tick; with both arrows held, down wins.
    countTimer = down || up ? countTimer + 1 : 0;
    if (countTimer > HOLD_REPEAT_TICKS) countValue += down ? -1 : 1;
    // The amount is read afresh each tick: if the hold goes from 8 units to 5, a count of 8 falls
    // to 5. The inner max keeps the upper bound from going below 0, since std::clamp needs its
    // bounds in order.
    countValue = std::clamp(countValue, 0, std::max(0, item->amount));
    count->getHelper()->setText(std::to_string(countValue), 16, WHITE);
    youHaveValue->getHelper()->setText(HumanReadable::formatInteger(item->amount), 12, NAME_COLOUR);
}

CORE_FIELDS(CargoCommodityItem, item, icon, name, cost, youHaveLabel, youHaveValue, count, countUp, countDown, countMax,
            action, actionText, countTimer, countValue)

}  // namespace panels
