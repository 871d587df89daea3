/*
 * Builds small entities for the editor tests, each running the base construct before it sets its
 * picture. Crate and Hull draw plain rectangles, while the others take pictures from the
 * resources, so the interface sheet must be loaded first.
 */
#include "qor/editor/EditorTestEntities.h"

#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"

namespace editor_test {

using qor::flash::display::Image;

void Crate::construct() {
    Entity::construct();
    setImage(Image::create(40, 40, false, static_cast<int>(0xFFB07040u)));
}

void Beacon::construct() {
    Entity::construct();
    setImage(qor::resource::Resources::getImage("savingindicator-ok.png"));
}

core::Dynamic Beacon::getExtraData() {
    core::Dynamic data = core::Dynamic::newMap();
    data.set("frequency", frequency);
    return data;
}

core::Dynamic Beacon::setExtraData(const core::Dynamic& data) {
    // Reads the key that getExtraData writes; the two must match or a reloaded beacon loses its
    // frequency.
    frequency = data.get("frequency").asInt();
    return data;
}

void Hull::construct() {
    Entity::construct();
    setImage(Image::create(104, 40, false, static_cast<int>(0xFF6080A0u)));
}

void Badge::construct() {
    Entity::construct();
    setImage(qor::resource::Resources::getImage("savingindicator-failed.png"));
}

void Pointer::construct() {
    Entity::construct();
    setImage(qor::resource::Resources::getImage("button0001.png"));
}

// Registration lets these classes be made from their names, as place does.
CORE_REGISTER(Crate) {}
CORE_REGISTER(Beacon) {}
CORE_REGISTER(Hull) {}
CORE_REGISTER(Badge) {}
CORE_REGISTER(Pointer) {}

}  // namespace editor_test
