/*
 * Supplies what the editor's panels share: layout, widget factories and closing. A panel is
 * constructed with the layer stack, given its layer and only then initialised, since the factories
 * hand that layer to each widget they make. The widgets are entities of their own, so removing the
 * panel has to remove them too; a subclass that adds some removes those and then calls the base.
 */
#include "qor/editor/Panel.h"

#include "qor/Config.h"
#include "qor/editor/GameEditor.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/plugins/Rotation.h"
#include "qor/resource/Resources.h"
#include "qor/templates/InputBox.h"
#include "qor/tools/GUILayer.h"

namespace qor::editor {

using resource::Resources;

std::shared_ptr<Panel> Panel::create(const std::shared_ptr<tools::GUILayer>& layers) {
    auto panel = std::make_shared<Panel>();
    panel->construct(layers);
    return panel;
}

void Panel::construct(const std::shared_ptr<tools::GUILayer>& layers) {
    Entity::construct();
    guiLayer = layers;
    setImage(Resources::getImage("panelbase.png"));
}

int Panel::panelWidth() const { return Config::windowHeight; }

game::Entity::Ptr Panel::createButton(const std::string& caption, const std::string& picture) {
    auto button = game::Entity::create();
    button->setLayer(layer.lock());
    // The picture first: the button plugin takes the look it shows from it.
    button->setImage(Resources::getImage(picture));
    button->getHelper()->setupButton(caption, picture, Config::buttonFontSize);
    return button;
}

// OK and cancel side by side under the backing, meeting on the window's centre line; both
// are placed by the OK button's size.
void Panel::initialise() {
    const double W = Config::windowWidth, H = Config::windowHeight;
    setIsScreenCoordinates(true);
    position->setValues(W / 2, H / 2);
    // The backing's real height, not panelHeight, decides where the buttons go, so the image set
    // in construct must be in place.
    const double panelHigh = getHeight();
    ok = createButton("ok", "panelok.png");
    const double w = ok->getWidth(), h = ok->getHeight();
    // In an 800 by 600 window, with a backing 300 high and buttons 100 by 40, OK is centred on
    // (350, 470) and cancel on (450, 470).
    ok->position->setValues(W / 2 - w / 2, H / 2 + panelHigh / 2 + h / 2);
    cancel = createButton("cancel", "panelcancel.png");
    cancel->position->setValues(W / 2 + w / 2, H / 2 + panelHigh / 2 + h / 2);
}

game::Entity::Ptr Panel::createLoadingIcon(int x, int y) {
    auto icon = game::Entity::create();
    icon->setImage(Resources::getImage("netloading.png"));
    icon->setLayer(layer.lock());
    icon->position->setValues(x, y);
    icon->setIsScreenCoordinates(true);
    icon->addPlugin(plugins::Rotation::create());
    return icon;
}

// Here x and y are the centre of the box: one of 300 by 28 asked for at (400, 200) is positioned
// at (250, 186).
std::shared_ptr<templates::InputBox> Panel::createInput(const std::string& text, double x, double y, int maxChars,
                                                        int width, int height, bool restrictChars) {
    auto box = templates::InputBox::create(text, getScene(), maxChars, width, height, restrictChars);
    // The box's position is the top-left corner of its text field.
    box->position->setValues(x - width / 2.0, y - height / 2.0);
    box->setLayer(layer.lock());
    return box;
}

game::Entity::Ptr Panel::createHeader(const std::string& text, double x, double y, int size, std::uint32_t colour) {
    auto title = game::Entity::create();
    title->setLayer(layer.lock());
    title->setIsScreenCoordinates(true);
    title->position->setValues(x, y);
    title->getHelper()->setText(text, size, static_cast<int>(colour));
    return title;
}

std::shared_ptr<GameEditor> Panel::editorScene() { return std::dynamic_pointer_cast<GameEditor>(getScene()); }

// A null entity, or one without a button part, counts as not hit, so callers need no test of their
// own.
bool Panel::hit(const game::Entity::Ptr& button) { return button && button->button && button->button->mHit(); }

void Panel::_remove() {
    // The pop names no panel, so this one must still be the top layer when it is removed.
    if (const auto layers = guiLayer.lock()) layers->pop();
    if (ok) ok->remove();
    if (cancel) cancel->remove();
    if (header) header->remove();
}

CORE_REGISTER(Panel) {}

}  // namespace qor::editor
