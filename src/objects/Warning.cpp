/*
 * Draws a text or a picture once and from then on changes only its opacity, which follows the
 * entity's tick count.
 */
#include "objects/Warning.h"

#include "qor/game/EntityHelper.h"

namespace objects {

std::shared_ptr<Warning> Warning::create(const std::string& text, int size) {
    auto warning = std::make_shared<Warning>();
    warning->construct(text, nullptr, size);
    return warning;
}

std::shared_ptr<Warning> Warning::create(const std::shared_ptr<qor::flash::display::Image>& image, int size) {
    auto warning = std::make_shared<Warning>();
    warning->construct("", image, size);
    return warning;
}

void Warning::construct(const std::string& text, const std::shared_ptr<qor::flash::display::Image>& image, int sz) {
    qor::game::Entity::construct();
    size = sz;
    setLayerByName("gui0");
    // Text wins: an image is used only when the text is empty.
    if (!text.empty()) {
        txt = text;
        getHelper()->setText(txt, size, static_cast<int>(RED));
    } else if (image) {
        setImage(image);
    }
    // Invisible until the first _update sets the blink's opacity.
    setAlpha(0);
}

void Warning::setText(const std::string& text) {
    if (text == txt) return;
    txt = text;
    getHelper()->setText(txt, size, static_cast<int>(RED));
}

// Of each 100 ticks, 0 to 49 are dim and 50 to 99 are at full strength.
void Warning::_update() { setAlpha(internalTicks % PERIOD < PERIOD / 2 ? DIM : 1.0); }

CORE_FIELDS(Warning, txt, size)

}  // namespace objects
