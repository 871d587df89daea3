/*
 * Builds one row for a spare item, all of it at construction: the class has no update of its own,
 * so a later change in the captain's skills does not alter the warning. Icon, price, name and
 * requirement come first, then the description lines, then the action button, and a last pass puts
 * the children in screen coordinates. The row's owner has to poll the button.
 */
#include "panels/CargoItemItem.h"

#include "base/WorldData.h"
#include "core/Number.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/ItemDefinition.h"
#include "panels/ItemRow.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"

namespace panels {

using qor::resource::Resources;

namespace {
constexpr int ITEM_NAME_COLOUR = 0xBF988D;
constexpr int WARN_COLOUR = 0xFF0000;
constexpr int LINE = 15;
}  // namespace

std::shared_ptr<CargoItemItem> CargoItemItem::create(const std::shared_ptr<definitions::item::ItemDefinition>& item,
                                                     const std::string& actionText) {
    auto row = std::make_shared<CargoItemItem>();
    row->construct(item, actionText);
    return row;
}

void CargoItemItem::construct(const std::shared_ptr<definitions::item::ItemDefinition>& it, const std::string& label) {
    Entity::construct();
    item = it;
    actionText = label;
    setIsScreenCoordinates(true);
    setLayerByName("gui5");
    setImage(Resources::getImage("shop-itemcontainer0001.png"));
    // A row without an item stops here with its background alone, so action stays null and a
    // caller must test it before use.
    if (!item) return;
    icon = ItemRow::addIcon(*this, *item, -252, 20);
    cost = ItemRow::text(qor::tools::HumanReadable::formatMoney(item->getPrice()), ITEM_NAME_COLOUR);
    addChild(cost, -277, -10);
    name = ItemRow::addName(*this, *item, ITEM_NAME_COLOUR, -277, -30);
    const auto world = base::WorldData::getSingleton();
    // A missing world, player or skill list counts as weapons level 0. An item of level 3 warns a
    // captain of level 2, while level 1 does not warn even at 0.
    const int weapons = world && world->player && !world->player->skills.empty() ? world->player->skills[0] : 0;
    if (item->weaponsLevel > 1 && item->weaponsLevel > weapons) {
        requirement = ItemRow::text("Min Weapons Level " + std::to_string(item->weaponsLevel), WARN_COLOUR);
        addChild(requirement, -56, 30);
    }
    buildDescription();
    action = Entity::create();
    // The layer goes on before setupButton, since the label takes the button's layer when it is
    // made.
    action->setLayer(layer.lock());
    action->setImage(Resources::getImage("button0006.png"));
    action->getHelper()->setupButton(actionText, "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
    action->button->displayDisabled = Resources::getImage("button-disabled0006.png");
    action->button->displayOver = Resources::getImage("button-over0006.png");
    addChild(action, 237, -20);
    if (children)
        for (const auto& child : *children) child->setIsScreenCoordinates(true);
}

void CargoItemItem::buildDescription() {
    description.clear();
    const int colour = qor::Config::defaultTextColor;
    if (const auto* bridge = dynamic_cast<definitions::item::BridgeItem*>(item.get())) {
        const auto lines = qor::tools::HumanReadable::splitIntoPixelLines(item->description, " ", ItemRow::DESCRIPTION_WIDTH);
        for (std::size_t i = 0; i < lines.size(); ++i) addChild(ItemRow::text(lines[i], colour), -36, LINE * static_cast<double>(i) - 30);
        const double y = LINE * static_cast<double>(lines.size()) - 30;
        addChild(ItemRow::text(bridge->attributeName, colour), -36, y);
        addChild(ItemRow::text(core::numberToText(item->attribute), colour), 124, y);
        return;
    }
    const auto stats = item->getStats();
    for (std::size_t j = 0; j < stats.size(); ++j) {
        if (stats[j] == "weaponsLevel") continue;
        // The height follows the index in stats, so a skipped weaponsLevel leaves its line empty
        // and the later stats keep their places.
        const double y = LINE * static_cast<double>(j) - 30;
        addChild(ItemRow::text(item->humanStatName(stats[j]), colour), -56, y);
        addChild(ItemRow::text(item->humanStatValue(stats[j]), colour), 124, y);
    }
}

CORE_FIELDS(CargoItemItem, item, icon, name, cost, requirement, description, action, actionText)

}  // namespace panels
