/*
 * Draws a side button at full width and shows only the left part of it that its current size
 * allows. Each update first decides from the hover and the button's look whether to open or close,
 * then moves currentSize towards targetSize, and last turns the size into the viewport edges and
 * the label's alpha. The buttons of a scene affect each other: once one is open by more than a
 * tenth, the others answer to their full rectangles too. Locking freezes the target, not a slide
 * already under way.
 */
#include "gui/MinimizingButton.h"

#include <algorithm>

#include "dialog/PortView.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"

namespace gui {

using qor::game::Entity;
using qor::resource::Resources;

namespace {

constexpr int BUTTON_WHITE = static_cast<int>(0xFFFFFFFFu);

}  // namespace

std::shared_ptr<MinimizingButton> MinimizingButton::create(const std::string& name, const std::string& image,
                                                           const std::string& layer) {
    auto button = std::make_shared<MinimizingButton>();
    button->construct(name, image, layer);
    return button;
}

void MinimizingButton::construct(const std::string& label, const std::string& iconImage, const std::string& layerName) {
    Entity::construct();
    setIsScreenCoordinates(true);
    name = label;
    image = iconImage;
    // Mouse tests use the button's rectangle: its closed part is mostly transparent.
    pickByPixel = false;
    // The end piece is not added as a child, so showing, hiding, layer changes and removal must
    // each be passed on to it by hand.
    end = Entity::create();
    setImage(Resources::getImage("side-button-exe.png"));
    getHelper()->setupButton(name, "", qor::Config::buttonFontSize, BUTTON_WHITE);
    button->displayDisabled = Resources::getImage("side-button-exe-disabled.png");
    button->displayOver = Resources::getImage("side-button-exe-highlighted.png");
    // The label is taken as the first child, so this has to run before the icon is added below.
    if (children && !children->empty()) {
        text = (*children)[0];
        text->setIsScreenCoordinates(true);
        text->setHandleX(-1);
        text->childOffsetX = -25;
        text->childOffsetY = 0;
    }
    icon = Entity::create();
    icon->setImage(Resources::getImage(image));
    icon->setIsScreenCoordinates(true);
    icon->setHandleX(0);
    const double w = getWidth();
    // Leaves 4 pixels between the button's left edge and the icon. With a width of 200 and an icon
    // of 36 the offset is -100 + 18 + 4 = -78, so the icon ends 40 pixels in, which is just the
    // minimum width set below.
    addChild(icon, -w / 2 + icon->getWidth() / 2 + 4, 0);
    currentSize = 0;
    targetSize = 0;
    settled = false;
    currentWidth = w;
    minimumWidth = icon->getWidth() + 4;
    setLayerByName(layerName);
    // The button starts fully open; updates then shrink it once it shows its normal look.
    maximize(true);
}

void MinimizingButton::_update() {
    const auto s = getScene();
    if (qor::Config::capturingVideo && dialog::PortView::installed().isPort(s)) position->x = -5000;
    const bool hovered = hoverFullRectangle();
    // Counted down after the hover test, so a value of 3 skips that test in three updates.
    if (mouseOverHack > 0) mouseOverHack -= 1;
    // Open or close after the look the button shows now; the disabled look leaves it be.
    // The engine's button shows its hover through a lit highlight over the normal look, and
    // its pressed look may be the normal picture itself, so both are read from its state.
    const auto shown = getImage();
    const auto& highlight = button->displayHighlight;
    const bool lit = highlight && highlight->alpha > 0;
    if (hovered || lit || button->selected || (shown && shown == button->displayOver)) maximize();
    else if (shown == button->displayNormal) minimize();
    // minimize and maximize clear settled, so a new target is picked up even after the slide had
    // come to rest.
    if (!settled) {
        currentSize = qor::tools::Interpolation::sqrtInterpolateLock(currentSize, targetSize, 0.01);
        settled = currentSize == targetSize;
    }
    const double w = getWidth();
    // The icon stays visible at any size. With a width of 200 and a minimum of 40, a size of 0.1
    // gives 20 and is raised to 40; the button widens only above 0.2.
    currentWidth = std::max(w * currentSize, minimumWidth);
    const double left = position->x - w / 2;
    viewportX1 = static_cast<int>(left);
    viewportX2 = static_cast<int>(left + currentWidth);
    // The highlight is a picture of its own and needs the same cut, or it would light the full
    // width over a shrunk button.
    if (highlight) {
        highlight->viewportX1 = viewportX1;
        highlight->viewportX2 = viewportX2;
    }
    if (text) text->setAlpha(currentSize);
}

// While any side button is open, the whole rectangle of each counts for hovering, not only
// its visible part, so the column does not flicker as the pointer runs down it.
bool MinimizingButton::hoverFullRectangle() {
    const auto s = getScene();
    // Needs the scene's current layer to be the button's own, so a button under another layer does
    // not react to the pointer.
    if (mouseOverHack != 0 || !s || button->layer != s->getLayerNumber() || !anyMouseOver()) return false;
    const auto& mouse = *qor::InputManager::mouse;
    const double w = getWidth(), h = getHeight();
    const double x = position->x, y = position->y;
    if (!(mouse.x > x - w / 2 && mouse.x < x + w / 2 && mouse.y > y - h / 2 && mouse.y < y + h / 2)) return false;
    setImage(mouse.getClick() ? button->displayDown : button->displayOver);
    return true;
}

void MinimizingButton::_remove() {
    if (end) end->remove();
}

void MinimizingButton::show() {
    Entity::show();
    if (end) end->show();
}

void MinimizingButton::hide() {
    Entity::hide();
    if (end) end->hide();
}

void MinimizingButton::setLayerByName(const std::string& layerName, bool force) {
    Entity::setLayerByName(layerName, force);
    if (icon) icon->setLayerByName(layerName);
    if (text) text->setLayerByName(layerName);
    if (end) end->setLayerByName(layerName);
}

void MinimizingButton::setPosition(double x, double y) {
    position->x = x;
    position->y = y;
}

bool MinimizingButton::anyMouseOver() {
    const auto s = getScene();
    if (!s) return false;
    // The search takes in this button as well, so an open button keeps its own full rectangle
    // live.
    for (const auto& e : *s->entities->every<MinimizingButton>())
        if (static_cast<const MinimizingButton&>(*e).currentSize > 0.1) return true;
    return false;
}

void MinimizingButton::minimize(bool instant) {
    if (locked) return;
    // Only the target changes unless instant is set; the update does the sliding, and the viewport
    // follows there in both cases.
    targetSize = 0;
    if (instant) currentSize = 0;
    settled = false;
}

void MinimizingButton::maximize(bool instant) {
    if (locked) return;
    targetSize = 1;
    if (instant) currentSize = 1;
    settled = false;
}

CORE_REGISTER(MinimizingButton) {
    b.field("name", &MinimizingButton::name);
    b.field("image", &MinimizingButton::image);
    b.field("currentSize", &MinimizingButton::currentSize);
    b.field("targetSize", &MinimizingButton::targetSize);
    b.field("settled", &MinimizingButton::settled);
    b.field("locked", &MinimizingButton::locked);
    b.field("mouseOverHack", &MinimizingButton::mouseOverHack);
}

}  // namespace gui
