/*
 * Lists battle rewards as rows that appear in turn and count up. create hands over the rewards,
 * setup has addRow build each row hidden, and _update advances revealTicks, from which rowsShown
 * and countedValue derive what is visible. The per-row vectors share one index, so a row must add
 * exactly one entry to each of them.
 */
#include "dialog/DialogPromptStageDisplayLoot.h"

#include <algorithm>
#include <cmath>

#include "definitions/TradeableDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/BridgeItem.h"
#include "dialog/DialogPromptLootNotify.h"
#include "qor/InputManager.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Mouse.h"

namespace dialog {

using qor::game::Entity;

std::shared_ptr<DialogPromptStageDisplayLoot> DialogPromptStageDisplayLoot::create(
    const std::shared_ptr<DialogPromptCharacterTalk>& item) {
    auto display = std::make_shared<DialogPromptStageDisplayLoot>();
    // The rewards are copied before construct, because construct runs setup and setup builds the
    // rows from them. An item of another kind gives a box without rows.
    if (const auto loot = std::dynamic_pointer_cast<DialogPromptLootNotify>(item)) {
        display->items = loot->rewardItems;
        display->cash = loot->rewardCash;
    }
    display->construct(item);
    return display;
}

void DialogPromptStageDisplayLoot::setup(const std::shared_ptr<DialogPromptCharacterTalk>& item) {
    setupBasics(true);
    setupName(item->title, item->titleIcon);
    countUpNames.clear();
    countUpNumbers.clear();
    icons.clear();
    iconTexts.clear();
    shownValues.clear();
    // At this tick count rowsShown is one more than the number of rows, so no row is the newest
    // and all hold their totals. Three rows give 150, and 150 / 50 + 1 is 4.
    revealTime = static_cast<int>(items.size()) * ROW_TICKS;
    // Rounding the half height keeps the rows on whole pixels: a box 301 high gives -151 + 22 + 24
    // = -105.
    firstRowY = std::round(-getHeight() / 2) + CAPTION_HEIGHT + FIRST_ROW_DROP;
    for (std::size_t i = 0; i < items.size(); ++i) addRow(items[i], static_cast<int>(i));
}

// A null reward stands for the credits row. The text set here already holds a commodity's full
// amount, and showCount replaces it once the row is visible.
void DialogPromptStageDisplayLoot::addRow(const std::shared_ptr<definitions::TradeableDefinition>& reward, int row) {
    std::string text;
    if (reward) {
        text = reward->getName();
        if (const auto lot = std::dynamic_pointer_cast<definitions::commodity::CommodityDefinition>(reward)) {
            countUpNames.push_back(text);
            countUpNumbers.push_back(lot->amount);
            text = std::to_string(lot->amount) + " " + text;
        } else {
            // The empty name and zero total keep the vectors in step; _update skips counting for a
            // zero total, so the plain name stays.
            countUpNames.emplace_back();
            countUpNumbers.push_back(0);
        }
    } else {
        text = CREDITS;
        countUpNames.emplace_back(CREDITS);
        countUpNumbers.push_back(cash);
    }
    // No counted amount is -1, so the first showCount for this row always writes its text.
    shownValues.push_back(-1);

    auto label = Entity::create();
    label->setLayerByName("gui7");
    label->getHelper()->setText(text, ROW_TEXT_SIZE);
    label->setIsScreenCoordinates(true);
    label->updateDespitePaused = true;
    label->setHandleX(-1);
    label->hide();  // until its row comes up
    const double y = firstRowY + ROW_HEIGHT * row;
    addChild(label, TEXT_X, y);
    iconTexts.push_back(label);

    const auto image = reward ? reward->getImage() : qor::resource::Resources::getImage("commodity-cash.png");
    auto icon = Entity::create();
    icon->setLayerByName("gui7");
    icon->setIsScreenCoordinates(true);
    icon->updateDespitePaused = true;
    icon->setImage(image);
    icon->hide();
    // The middle of the picture's visible pixels goes on the column, whatever blank margin it
    // has; that middle is taken in whole pixels so the picture itself lands on whole pixels.
    double dx = 0, dy = 0, scale = std::dynamic_pointer_cast<definitions::item::BridgeItem>(reward) ? BRIDGE_ITEM_SCALE : 1;
    // Without an image or its bounds the icon keeps its starting scale and sits on the column
    // unshifted.
    if (image) {
        const auto b = image->getPixelBoundaries();
        if (b.size() >= 4) {
            // A picture is only ever shrunk: 64 visible pixels in height give 32 / 64 = 0.5, while
            // 20 leave the scale as it was. The max avoids dividing by zero when the visible
            // height is 0.
            scale = std::min(scale, ICON_HEIGHT / std::max(1, b[3] - b[2]));
            // For a picture 64 wide, visible from 10 to 50 and scaled by 0.5, the shift is (32 -
            // 30) * 0.5 = 1.
            dx = std::round((image->getWidth() / 2.0 - (b[0] + b[1]) / 2) * scale);
            dy = std::round((image->getHeight() / 2.0 - (b[2] + b[3]) / 2) * scale);
        }
    }
    addChild(icon, ICON_X + dx, y + dy);
    icon->scaleX = icon->scaleY = scale;
    icons.push_back(icon);
}

// Ticks 1 to 49 give one row, and tick 50 brings the second.
int DialogPromptStageDisplayLoot::rowsShown(int ticks) { return ticks <= 0 ? 0 : ticks / ROW_TICKS + 1; }

// The tick within the row sets the share shown: a total of 200 at tick 9 gives 10 / 40, so 50.
// From tick 39 of the row the share is 1 or more, and the min holds it at 200.
int DialogPromptStageDisplayLoot::countedValue(int total, bool newest, int ticks) {
    if (!newest) return total;
    const double fraction = (ticks % ROW_TICKS + 1) / static_cast<double>(COUNT_TICKS);
    return std::min(static_cast<int>(total * fraction), total);
}

void DialogPromptStageDisplayLoot::showCount(std::size_t row, int value) {
    // The text is rebuilt only when the amount changes, not on every tick.
    if (shownValues[row] == value) return;
    shownValues[row] = value;
    const std::string amount = std::to_string(value);
    const std::string& name = countUpNames[row];
    iconTexts[row]->getHelper()->setText(name == CREDITS ? "$" + amount : amount + " " + name, ROW_TEXT_SIZE);
}

void DialogPromptStageDisplayLoot::_update() {
    // This also works during the opening wait, since visibility depends on revealTicks alone.
    // Clicking again later returns to revealTime, where everything is still shown in full.
    if (qor::InputManager::mouse->getClick()) {
        revealTicks = revealTime;
        speedingThrough = true;
    }
    DialogPromptStageDisplayTalk::_update();
    if (internalTicks > WAIT_TICKS) ++revealTicks;
    const std::size_t rows = icons.size();
    const auto shown = static_cast<std::size_t>(rowsShown(revealTicks));
    for (std::size_t i = 0; i < rows; ++i) {
        const bool visible = i < shown;
        // Equality here means the icon's state is out of date, so show and hide run only on a
        // change. The text follows its icon's state.
        if (visible == icons[i]->isHidden()) {
            if (visible) {
                icons[i]->show();
                iconTexts[i]->show();
            } else {
                icons[i]->hide();
                iconTexts[i]->hide();
            }
        }
        if (visible && countUpNumbers[i] > 0)
            showCount(i, countedValue(countUpNumbers[i], i + 1 == shown, revealTicks));
    }
}

CORE_FIELDS(DialogPromptStageDisplayLoot, items, cash, countUpNames, countUpNumbers, icons, iconTexts, revealTicks,
            revealTime, speedingThrough)

}  // namespace dialog
