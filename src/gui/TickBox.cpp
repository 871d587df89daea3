/*
 * Turns an entity into a toggle by giving it an engine button in _init() and flipping that
 * button's selected flag in _update() on each hit.
 */
#include "gui/TickBox.h"

#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"

namespace gui {

using qor::resource::Resources;

std::shared_ptr<TickBox> TickBox::create() {
    auto box = std::make_shared<TickBox>();
    box->construct();
    return box;
}

void TickBox::_init() {
    if (hasInit) return;
    hasInit = true;
    setImage(Resources::getImage("tickbox-empty.png"));
    setLayerByName("GUI");
    // The name is passed on only here, so it must be set before the first _init() call.
    getHelper()->setupButton(name, "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
    // The engine's button shows its down look while selected: that is the tick.
    button->displayDown = Resources::getImage("tickbox-full.png");
    // The first child, if there is one by now, is taken as the label.
    if (children && !children->empty()) {
        const auto& label = (*children)[0];
        label->setHandleX(-1);
        label->childOffsetX = 14;
    }
}

void TickBox::_update() {
    if (button && getHelper()->mHit()) button->selected = !button->selected;
}

CORE_REGISTER(TickBox) {
    b.field("name", &TickBox::name);
    b.field("hasInit", &TickBox::hasInit);
}

}  // namespace gui
