/*
 * Builds buttons and text lines as child entities that share their parent's layer and keep
 * updating through a pause. Both button makers go through makeButton, which has to run setupButton
 * before they set the state pictures on the button it leaves behind. Only createButton switches
 * its child to screen coordinates.
 */
#include "screens/InterfaceBase.h"

#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"

namespace screens {

using qor::game::Entity;
using qor::resource::Resources;

std::shared_ptr<InterfaceBase> InterfaceBase::create() {
    auto e = std::make_shared<InterfaceBase>();
    e->construct();
    return e;
}

void InterfaceBase::construct() {
    updateDespitePaused = true;
    Entity::construct();
}

// The layer is taken as it stands at this call, and nothing here updates the button if the entity
// changes layer later. The button comes back unattached; the caller adds it as a child.
Entity::Ptr InterfaceBase::makeButton(const std::string& label,
                                      const std::shared_ptr<qor::flash::display::Image>& image) {
    auto b = Entity::create();
    b->updateDespitePaused = true;
    b->setLayer(layer.lock());
    b->setImage(image);
    b->getHelper()->setupButton(label, "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
    return b;
}

Entity::Ptr InterfaceBase::createButton(const std::string& label,
                                        const std::shared_ptr<qor::flash::display::Image>& image, int x, int y) {
    auto b = makeButton(label, image ? image : Resources::getImage("button0002.png"));
    b->setIsScreenCoordinates(true);
    // A button of its own picture keeps the plugin's own looks for these states.
    if (!image) {
        b->button->displayDisabled = Resources::getImage("button-disabled0002.png");
        b->button->displayOver = Resources::getImage("button-over0002.png");
    }
    b->position->x = x;
    b->position->y = y;
    addChild(b);
    return b;
}

// Unlike createButton, this leaves the screen-coordinate flag and the position as Entity::create
// made them.
Entity::Ptr InterfaceBase::createSmallButton(const std::string& label) {
    auto b = makeButton(label, Resources::getImage("button0006.png"));
    b->button->displayDisabled = Resources::getImage("button-disabled0006.png");
    b->button->displayOver = Resources::getImage("button-over0006.png");
    addChild(b);
    return b;
}

Entity::Ptr InterfaceBase::createTextDisplay(const std::string& text, int x, int y, int size, int colour) {
    auto t = Entity::create();
    t->setLayer(layer.lock());
    t->getHelper()->setText(text, size, colour);
    t->position->x = x;
    t->position->y = y;
    t->updateDespitePaused = true;
    addChild(t);
    return t;
}

CORE_REGISTER(InterfaceBase) {}

}  // namespace screens
