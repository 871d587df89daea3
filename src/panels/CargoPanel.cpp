/*
 * Shows the hold as one of two lists and carries out drops from it. Construction prepares the
 * player and the scroll bounds, then the header and the goods list; afterwards _update handles a
 * tab hit, then drops from the list on view, then the fill bar. The commodityMode flag says which
 * list has rows, and the create and destroy methods must stay in step with it. Both lists share
 * scrollingExtent, which each create method starts again from 0.
 */
#include "panels/CargoPanel.h"

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "screens/Bar.h"
#include "panels/CargoCommodityItem.h"
#include "panels/CargoItemItem.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"

namespace panels {

namespace {
constexpr int AREA_START = 100;
constexpr int AREA_END = 528;
}  // namespace

std::shared_ptr<CargoPanel> CargoPanel::create() {
    auto panel = std::make_shared<CargoPanel>();
    panel->construct();
    return panel;
}

void CargoPanel::construct() {
    PanelBase::construct();
    typeName = "Cargo";
    const auto world = base::WorldData::getSingleton();
    playerDefinition = world ? world->player : nullptr;
    // The player and the scroll bounds come before createHeader, which places the bar and tabs by
    // scrollAreaStart and fills the bar from the player.
    scrollAreaStart = AREA_START;
    scrollingExtent = 0;
    scrollAreaEnd = AREA_END;
    createHeader();
    createSlider();
    commodityMode = true;
    createCargoDisplay();
    createHorizontalDivider(95);
}

void CargoPanel::createHeader() {
    cargoDisplay = screens::Bar::create("hslider-big-backing.png", "hslider-big-front.png", "gui5");
    cargoDisplay->position->x = 575;
    cargoDisplay->position->y = scrollAreaStart;
    cargoDisplay->setTag("Cargo Space");
    refreshBar();
    addChild(cargoDisplay);
    const auto tab = [this](const std::string& label, int x) {
        auto button = createButton(label, qor::resource::Resources::getImage("taboff.png"), x, scrollAreaStart);
        // Half the height up puts the tab's lower edge at the start of the scroll area, and the
        // extra 1 lets it overlap by a pixel.
        button->position->y = scrollAreaStart - button->getHeight() / 2 + 1;
        if (button->button) button->button->displayDown = qor::resource::Resources::getImage("tabon.png");
        return button;
    };
    cargoButton = tab("Cargo", 169);
    itemsButton = tab("Items", 290);
    if (cargoButton->button) cargoButton->button->selected = true;
}

// A hold of no size reads empty, or full when something is carried in it anyway.
void CargoPanel::refreshBar() {
    if (!cargoDisplay || !playerDefinition) return;
    const int space = playerDefinition->getCargoSpace();
    const int cargo = playerDefinition->getCargo();
    // The cast keeps the fraction: 30 of 120 gives 0.25, where integer division would give 0.
    cargoDisplay->setProgress(space > 0 ? static_cast<double>(cargo) / space : (cargo > 0 ? 1 : 0));
    cargoDisplay->setInnerTag(std::to_string(cargo) + "/" + std::to_string(space));
}

template <class R>
void CargoPanel::addRow(const std::shared_ptr<R>& row, std::vector<std::shared_ptr<R>>& list) {
    // The row arrives with its children already made, so one walk gives the viewport to the whole
    // tree.
    row->walkHierachy([this](const Ptr& e) { setViewport(*e); });
    scrollingExtent += static_cast<int>(row->getHeight());
    addChild(row);
    list.push_back(row);
}

void CargoPanel::createCargoDisplay() {
    if (!commodityItems) commodityItems = std::make_shared<std::vector<std::shared_ptr<CargoCommodityItem>>>();
    scrollingExtent = 0;
    if (playerDefinition)
        for (const auto& c : playerDefinition->commodities) addRow(CargoCommodityItem::create(c, "Drop"), *commodityItems);
    // Leaves half a row of room after the last one: three rows 80 high give 240 + 40 = 280. The
    // test is needed because front on an empty vector is undefined.
    if (!commodityItems->empty()) scrollingExtent += static_cast<int>(commodityItems->front()->getHeight() * 0.5);
}

void CargoPanel::createItemDisplay() {
    if (!shipItems) shipItems = std::make_shared<std::vector<std::shared_ptr<CargoItemItem>>>();
    scrollingExtent = 0;
    if (playerDefinition)
        for (const auto& item : playerDefinition->items) addRow(CargoItemItem::create(item, "Drop"), *shipItems);
    if (!shipItems->empty()) scrollingExtent += static_cast<int>(shipItems->front()->getHeight() * 0.5);
}

void CargoPanel::destroyCargoDisplay() {
    if (!commodityItems) return;
    // Each row leaves the panel before the list lets go of it. The emptied list is kept, and
    // createCargoDisplay fills it again.
    while (!commodityItems->empty()) {
        commodityItems->back()->remove();
        commodityItems->pop_back();
    }
}

void CargoPanel::destroyItemDisplay() {
    if (!shipItems) return;
    while (!shipItems->empty()) {
        shipItems->back()->remove();
        shipItems->pop_back();
    }
}

void CargoPanel::setDisplayMode(bool commodities) {
    if (commodities == commodityMode) return;
    // The old list is taken down while commodityMode still names it; changing the flag first would
    // clear the wrong one.
    if (commodityMode) destroyCargoDisplay();
    else destroyItemDisplay();
    commodityMode = commodities;
    if (commodityMode) createCargoDisplay();
    else createItemDisplay();
}

void CargoPanel::dropCommodity() {
    if (!commodityItems || !playerDefinition) return;
    for (auto it = commodityItems->begin(); it != commodityItems->end(); ++it) {
        const auto row = *it;
        // A row built without a commodity has no action button, so this test also guards the item
        // reads below. A hit at count 0 drops nothing.
        if (!row->action || !row->action->getHelper()->mHit() || row->countValue <= 0) continue;
        // Compared before the removal, which may change the amount.
        const bool all = row->item->amount == row->countValue;
        playerDefinition->removeCommodity(row->item, row->countValue);
        if (all) {
            scrollingExtent -= static_cast<int>(row->getHeight());
            row->remove();
            commodityItems->erase(it);
        }
        // The erase invalidates the iterator, so the loop has to end here; at most one row is
        // handled per tick.
        break;
    }
    if (!commodityItems->empty())
        arrange(std::vector<Ptr>(commodityItems->begin(), commodityItems->end()),
                static_cast<int>(commodityItems->front()->getHeight()));
}

void CargoPanel::dropItems() {
    if (!shipItems || !playerDefinition) return;
    // Walks a copy, since rows are erased from shipItems inside the loop.
    const auto rows = *shipItems;
    for (const auto& row : rows) {
        if (!row->action || !row->action->getHelper()->mHit()) continue;
        playerDefinition->removeItem(row->item);
        scrollingExtent -= static_cast<int>(row->getHeight());
        row->remove();
        std::erase(*shipItems, row);
    }
    if (!shipItems->empty())
        arrange(std::vector<Ptr>(shipItems->begin(), shipItems->end()), static_cast<int>(shipItems->front()->getHeight()));
}

void CargoPanel::_update() {
    PanelBase::_update();
    if (cargoButton && cargoButton->getHelper()->mHit()) setDisplayMode(true);
    else if (itemsButton && itemsButton->getHelper()->mHit()) setDisplayMode(false);
    if (cargoButton && cargoButton->button) cargoButton->button->selected = commodityMode;
    if (itemsButton && itemsButton->button) itemsButton->button->selected = !commodityMode;
    if (commodityMode) dropCommodity();
    else dropItems();
    // Comes after the drops, so the bar shows the new load in the same tick.
    refreshBar();
}

CORE_REGISTER(CargoPanel) {
    CORE_ADD_FIELDS(CargoPanel, playerDefinition, cargoButton, itemsButton, cargoDisplay, commodityMode)
}

}  // namespace panels
