#pragma once
// The parts that the equipment dealer's and the mechanic's rows share: an item's icon with
// its visible pixels centred on a point, and its details (a bridge device's description,
// any other item's stats with their values).

#include <memory>
#include <string>

#include "core/Object.h"
#include "qor/game/Entity.h"

namespace definitions::item {
class ItemDefinition;
}

namespace panels {

class ItemRow : public core::Object {
public:
    CORE_CLASS(ItemRow, "panels.ItemRow", core::Object)

    static constexpr int TEXT_SIZE = 11;
    static constexpr int DESCRIPTION_WIDTH = 260;
    static constexpr int EMPTY_ICON = 40;
    static constexpr double BRIDGE_ICON_SCALE = 0.75;
    static constexpr int LINE_HEIGHT = 15;
    static constexpr int KIND_COLOUR = 0x8C7A70;  // the console's word for the item, after its name
    static constexpr double KIND_GAP = 5;

    // A text on the layer, anchored at its left end.
    static qor::game::Entity::Ptr text(const std::string& line, int colour, const std::string& layer = "gui5",
                                       int size = TEXT_SIZE);
    // The item's name added to the row with its left end at (x, y); when the console calls the
    // item by its kind ("Cannon" for a "Pulse Lance"), that word follows in brackets, dimmer,
    // so that a player knows the item on the console by its name in the shops. The name.
    static qor::game::Entity::Ptr addName(qor::game::Entity& row, const definitions::item::ItemDefinition& item,
                                          int colour, double x, double y);
    // The item's icon (an empty 40 x 40 picture when it has none) added to the row with its
    // visible pixels centred on (x, y); a bridge device's is shrunk to three quarters.
    static qor::game::Entity::Ptr addIcon(qor::game::Entity& row, definitions::item::ItemDefinition& item, double x,
                                          double y);
    // A bridge device's description in lines from (x, y) down; any other item's stats, the
    // names at x and the values at valueX.
    static void addDetails(qor::game::Entity& row, definitions::item::ItemDefinition& item, double x, double valueX,
                           double y);
    // Whether the stat is shown: never the levels and aiming stats, counts only above 1.
    static bool shownStat(const definitions::item::ItemDefinition& item, const std::string& stat);
    // Every child of the row takes its clipping rectangle.
    static void clipChildren(qor::game::Entity& row);
};

}  // namespace panels
