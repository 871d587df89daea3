/*
 * Collects the sprite sheets a ship needs before it is built, and finds the backing picture that
 * belongs to a hull by deriving names from the hull's id. addSheets walks the hull, its backing,
 * the overlay images and the four item lists, and passes each picture through addSheetOf, which
 * drops missing pictures and expired sheets. Sheets are appended without a check for duplicates,
 * so one shared by several pictures appears several times.
 */
#include "battle/ShipPictures.h"

#include <string>

#include "definitions/SceneImage.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/tools/HumanReadable.h"

namespace battle {

namespace {

void addSheetOf(ShipPictures::Sheets& sheets, const ShipPictures::ImagePtr& image) {
    if (auto sheet = image ? image->spriteSheet.lock() : nullptr) sheets.push_back(std::move(sheet));
}

}  // namespace

ShipPictures::ImagePtr ShipPictures::backingOf(const qor::flash::display::Image& hull) {
    const std::string& id = hull.id;
    // Replaces the first ".png" with the given ending: "hull_12.png" with "_backing.png" becomes
    // "hull_12_backing.png". A name without ".png" comes back unchanged.
    const auto swap = [](std::string name, const std::string& with) {
        const auto at = name.find(".png");
        if (at != std::string::npos) name.replace(at, 4, with);
        return name;
    };
    const std::string stripped = qor::tools::HumanReadable::stripInteger(id);
    // The order matters, since the first name that yields a picture wins.
    for (const auto& name : {swap(stripped, "backing.png"), swap(id, "_backing.png"), swap(stripped, "_backing.png")})
        if (auto picture = qor::resource::Resources::getImage(name, true)) return picture;
    return nullptr;
}

void ShipPictures::addSheets(Sheets& sheets, const definitions::ship::ShipDefinition& ship) {
    if (ship.im) {
        // The ship's set-up copies its hull from the page's pixels.
        if (const auto sheet = ship.im->spriteSheet.lock()) sheet->framesCopied = true;
        addSheetOf(sheets, ship.im);
        addSheetOf(sheets, backingOf(*ship.im));
    }
    for (const auto& image : ship.images)
        if (image) addSheetOf(sheets, image->im);
    for (const auto* items : {&ship.specialWeapons, &ship.weapons, &ship.engines, &ship.bridge})
        for (const auto& item : *items)
            if (item) addSheetOf(sheets, item->getImage());
}

}  // namespace battle
