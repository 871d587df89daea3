/*
 * Builds the pieces of a shop row straight into the row entity passed in: the name, the centred
 * icon and the detail lines. The functions keep no state between calls. Name and icon take their
 * layer from the row, so the row needs its layer first; clipChildren goes last, because it reaches
 * just the children present when it runs.
 */
#include "panels/ItemRow.h"

#include <algorithm>

#include "definitions/item/BridgeItem.h"
#include "definitions/item/ItemDefinition.h"
#include "qor/Config.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/tools/HumanReadable.h"

namespace panels {

using qor::game::Entity;

namespace {
const char* const HIDDEN_STATS[] = {"weaponsLevel", "homing", "focus", "escapeSpeed"};
}

Entity::Ptr ItemRow::text(const std::string& line, int colour, const std::string& layer, int size) {
    auto e = Entity::create();
    e->setLayerByName(layer);
    e->getHelper()->setText(line, size, colour);
    e->setHandleX(-1);
    return e;
}

Entity::Ptr ItemRow::addName(Entity& row, const definitions::item::ItemDefinition& item, int colour, double x,
                             double y) {
    const auto layer = row.layer.lock();
    const std::string layerName = layer ? layer->name : "gui5";
    auto name = text(item.getName(), colour, layerName);
    row.addChild(name, x, y);
    if (item.shortName.empty() || item.shortName == item.getName()) return name;
    auto kind = text("(" + item.shortName + ")", KIND_COLOUR, layerName);
    // The name is anchored at its left end, so its width gives its right end: a name 80 wide at x
    // 10 puts the kind at 10 + 80 + 5 = 95.
    row.addChild(kind, x + name->getWidth() + KIND_GAP, y);
    return name;
}

Entity::Ptr ItemRow::addIcon(Entity& row, definitions::item::ItemDefinition& item, double x, double y) {
    item.setupImages();
    auto image = item.getImage();
    if (!image) image = qor::flash::display::Image::create(EMPTY_ICON, EMPTY_ICON);
    auto icon = Entity::create();
    icon->setLayer(row.layer.lock());
    icon->setImage(image);
    const auto bounds = image->getPixelBoundaries();
    const double w = image->getWidth(), h = image->getHeight();
    // The bounds run left, right, top, bottom. The icon is shifted by the gap between the
    // picture's middle and the visible middle: 40 wide with pixels from 10 to 20 gives cx 15 and a
    // shift of 20 - 15 = 5. Without four bounds the shift is 0.
    const double cx = bounds.size() >= 4 ? (bounds[0] + bounds[1]) / 2.0 : w / 2;
    const double cy = bounds.size() >= 4 ? (bounds[2] + bounds[3]) / 2.0 : h / 2;
    row.addChild(icon, x + w / 2 - cx, y + h / 2 - cy);
    if (dynamic_cast<definitions::item::BridgeItem*>(&item)) icon->scaleX = icon->scaleY = BRIDGE_ICON_SCALE;
    return icon;
}

bool ItemRow::shownStat(const definitions::item::ItemDefinition& item, const std::string& stat) {
    if (std::find(std::begin(HIDDEN_STATS), std::end(HIDDEN_STATS), stat) != std::end(HIDDEN_STATS)) return false;
    if (stat == "launchCount" || stat == "salvoCount") return core::getField(item, stat).asNumber() != 1;
    return true;
}

void ItemRow::addDetails(Entity& row, definitions::item::ItemDefinition& item, double x, double valueX, double y) {
    const int colour = qor::Config::defaultTextColor;
    if (dynamic_cast<definitions::item::BridgeItem*>(&item)) {
        const auto lines = qor::tools::HumanReadable::splitIntoPixelLines(item.description, " ", DESCRIPTION_WIDTH);
        for (std::size_t i = 0; i < lines.size(); ++i)
            row.addChild(text(lines[i], colour), x, LINE_HEIGHT * static_cast<double>(i) + y);
        return;
    }
    // n counts the shown stats, so a hidden one leaves no gap: with the second of three hidden,
    // the third stands at y + 15.
    int n = 0;
    for (const auto& stat : item.getStats()) {
        if (!shownStat(item, stat)) continue;
        row.addChild(text(item.humanStatName(stat), colour), x, LINE_HEIGHT * n + y);
        row.addChild(text(item.humanStatValue(stat), colour), valueX, LINE_HEIGHT * n + y);
        ++n;
    }
}

void ItemRow::clipChildren(Entity& row) {
    // Direct children are reached; a part's own children keep their clipping.
    if (!row.children) return;
    for (const auto& part : *row.children) {
        part->setIsScreenCoordinates(row.getIsScreenCoordinates());
        part->viewportX1 = row.viewportX1;
        part->viewportY1 = row.viewportY1;
        part->viewportX2 = row.viewportX2;
        part->viewportY2 = row.viewportY2;
    }
}

CORE_REGISTER(ItemRow) {}

}  // namespace panels
