#pragma once
// Where a capital ship's pictures come from: its hull, the backing drawn behind the hull, the
// pictures drawn over it and those of its fitted parts. A scene that will build a ship has
// their pages decoded before it does, so that the ship's set-up copies its hull from a page
// that is there.

#include <memory>
#include <vector>

namespace definitions::ship {
class ShipDefinition;
}
namespace qor::flash::display {
class Image;
}
namespace qor::resource {
class SpriteSheet;
}

namespace battle {

class ShipPictures {
public:
    using ImagePtr = std::shared_ptr<qor::flash::display::Image>;
    using Sheets = std::vector<std::shared_ptr<qor::resource::SpriteSheet>>;

    // The hull's own backing: its name with "backing" in place of its number and extension,
    // then with "_backing" added after the number, then after the name without it; none when
    // no sheet holds any of them.
    static ImagePtr backingOf(const qor::flash::display::Image& hull);
    // Adds the sheets of every picture the ship built from the definition draws.
    static void addSheets(Sheets& sheets, const definitions::ship::ShipDefinition& ship);
};

}  // namespace battle
