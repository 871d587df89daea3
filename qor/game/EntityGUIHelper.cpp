/*
 * Makes interface entities, arranges them and fades or slides the entity they belong to. The
 * factories start from child, which copies the owner's settings and then applies defaultLayer;
 * their results float free until a layout or addChild places them, while addBacking attaches its
 * own. The layout calls wrap entities as leaves and compute positions, which attachLayout then
 * reads to add the flattened entities to the owner. The fade calls all write to the one Transition
 * that getTransition finds, so they combine. Calls that need the owner throw when entity no longer
 * points at a live one.
 */
#include "qor/game/EntityGUIHelper.h"

#include <stdexcept>

#include "core/StaticReset.h"
#include "qor/Config.h"
#include "qor/flash/display/Image.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/layout/LayoutHoriz.h"
#include "qor/layout/LayoutPad.h"
#include "qor/layout/LayoutVert.h"
#include "qor/plugins/EntityButton.h"
#include "qor/plugins/Transition.h"
#include "qor/templates/InputBox.h"

namespace qor::game {

using layout::Layout;

std::string EntityGUIHelper::defaultLayer;
// The name is static and outlives every builder, so a test that sets it would otherwise affect the
// next.
CORE_RESET(EntityGUIHelper::reset);

// The reference does not keep the entity alive; someone else must hold it for as long as the
// caller works with it.
Entity& EntityGUIHelper::owner() const {
    auto e = entity.lock();
    if (!e) throw std::logic_error("the interface builder is used without an entity");
    return *e;
}

void EntityGUIHelper::applyDefaultLayer(Entity& e) const {
    if (!defaultLayer.empty()) e.setLayerByName(defaultLayer);
}

// defaultLayer is not applied here, so a caller that starts from element instead of child has to
// do it itself.
EntityGUIHelper::EntityPtr EntityGUIHelper::element() {
    Entity& o = owner();
    auto e = Entity::create();
    if (auto l = o.layer.lock()) e->setLayerByName(l->name);
    e->setIsScreenCoordinates(o.getIsScreenCoordinates());
    return e;
}

EntityGUIHelper::EntityPtr EntityGUIHelper::child() {
    auto e = element();
    applyDefaultLayer(*e);
    return e;
}

EntityGUIHelper::EntityPtr EntityGUIHelper::button(const ImagePtr& image, const std::string& label, int size,
                                                   int colour) {
    auto e = child();
    e->setImage(image);
    // The label takes the layer that the entity has at this moment, so child must have chosen the
    // layer before.
    e->getHelper()->setupButton(label, "", size, colour);
    applyDefaultLayer(*e);
    return e;
}

EntityGUIHelper::EntityPtr EntityGUIHelper::tickBox(const ImagePtr& image, const ImagePtr& tickedImage) {
    auto e = child();
    e->setImage(image);
    // An empty label still attaches the button plugin but makes no text entity; the plugin is what
    // the toggle settings below go to.
    e->getHelper()->setupButton("");
    if (e->button) {
        e->button->toggling = true;
        e->button->displayDown = tickedImage;
        e->button->displayNormal = image;
    }
    applyDefaultLayer(*e);
    return e;
}

EntityGUIHelper::EntityPtr EntityGUIHelper::text(const std::string& words, int size, int colour) {
    auto e = child();
    // A size of -1 becomes the default font size in setText, and empty words leave the entity
    // hidden.
    e->getHelper()->setText(words, size, colour);
    applyDefaultLayer(*e);
    return e;
}

EntityGUIHelper::EntityPtr EntityGUIHelper::img(const ImagePtr& image) {
    auto e = child();
    e->setImage(image);
    applyDefaultLayer(*e);
    return e;
}

EntityGUIHelper::EntityPtr EntityGUIHelper::inputBox(const ImagePtr& image, int margin, bool password, bool multiline,
                                                     int textSize) {
    auto e = child();
    e->setImage(image);
    const int w = image ? image->getWidth() : 0, h = image ? image->getHeight() : 0;
    // The margin comes off both sides: a 200 by 60 image with margin 16 leaves 168 by 28, and the
    // box is then placed at (-84, -14) from the backing's position.
    const int innerW = w - 2 * margin, innerH = h - 2 * margin;
    auto box = templates::InputBox::create("", nullptr, 40, innerW, innerH);
    box->displayAsPassword = password;
    box->textColor = static_cast<int>(0xffcbcbcbu);
    box->backgroundColor = 0x363636;
    box->textSize = textSize;
    box->initialText = "";
    box->multiline = multiline;
    box->setLayer(e->layer.lock());  // its text is drawn over the backing image
    e->addChild(box, -innerW / 2.0, -innerH / 2.0);
    applyDefaultLayer(*e);
    return e;
}

void EntityGUIHelper::setInputText(const std::string& words) {
    Entity& o = owner();
    if (!o.children) return;
    // Only direct children are searched. A box made by inputBox sits inside its backing, so the
    // builder must point at that backing to reach it.
    for (const auto& c : *o.children)
        if (auto box = std::dynamic_pointer_cast<templates::InputBox>(c)) box->setText(words);
}

EntityGUIHelper::EntityPtr EntityGUIHelper::addBacking(double opacity, bool, int colour) {
    Entity& o = owner();
    auto e = element();
    // With both handles at -1 the rectangle runs right and down from its position instead of
    // around it.
    e->setHandleX(-1.0);
    e->setHandleY(-1.0);
    e->setImage(flash::display::Image::create(32, 32, true, colour));
    // The image is 32 wide, so a window of 800 gives a scale of 28.125 and a drawn width of 900.
    e->scaleX = (Config::gameWindowWidth + 100) / 32.0;
    e->scaleY = (Config::gameWindowHeight + 100) / 32.0;
    e->setAlpha(opacity);
    e->updateDespitePaused = o.updateDespitePaused;
    applyDefaultLayer(*e);
    o.addChild(e);
    return e;
}

Layout::List EntityGUIHelper::wrapWithLayouts(const Items& items) {
    Layout::List out;
    out.reserve(items.size());
    for (const auto& item : items) {
        // Null items fail both casts and drop out too, so the result can be shorter than the
        // input; the order is kept.
        if (auto l = std::dynamic_pointer_cast<Layout>(item)) out.push_back(l);
        else if (auto e = std::dynamic_pointer_cast<Entity>(item)) out.push_back(Layout::leaf(e));
    }
    return out;
}

namespace {

// A row or column of the children, laid out.
template <class Box> Layout::Ptr stacked(Layout::List children, int padding) {
    auto box = std::make_shared<Box>();
    box->padding = padding;
    box->children = std::make_shared<Layout::List>(std::move(children));
    // The children and the padding must be in place before compute, which works from them.
    box->compute();
    return box;
}

}  // namespace

Layout::Ptr EntityGUIHelper::vert(const Items& items, int padding) {
    return stacked<layout::LayoutVert>(wrapWithLayouts(items), padding);
}

Layout::Ptr EntityGUIHelper::horiz(const Items& items, int padding) {
    return stacked<layout::LayoutHoriz>(wrapWithLayouts(items), padding);
}

// Each item gets a box of its own with the same size, so items of unequal size line up when the
// boxes go on to vert or horiz.
Layout::List EntityGUIHelper::pad(const Items& items, double width, double height, int alignX, int alignY) {
    Layout::List out;
    for (const auto& member : wrapWithLayouts(items)) {
        auto box = std::make_shared<layout::LayoutPad>();
        box->_width = width;
        box->_height = height;
        box->children = std::make_shared<Layout::List>(1, member);
        box->alignX = alignX;
        box->alignY = alignY;
        box->compute();
        out.push_back(box);
    }
    return out;
}

Layout::Ptr EntityGUIHelper::padSingular(const std::shared_ptr<core::Object>& item, double width, double height,
                                         int alignX, int alignY) {
    auto boxes = pad({item}, width, height, alignX, alignY);
    // Null when the item was neither a layout nor an entity.
    return boxes.empty() ? nullptr : boxes.front();
}

void EntityGUIHelper::attachLayout(const Layout::Ptr& layout, double offsetX, double offsetY) {
    if (!layout) return;
    Entity& o = owner();
    // The position left by the layout is read as an offset: an entity at (-40, 0) with offset
    // (100, 50) is added at (60, 50).
    for (const auto& e : layout->flatten()) o.addChild(e, e->position->x + offsetX, e->position->y + offsetY);
}

std::shared_ptr<plugins::Transition> EntityGUIHelper::getTransition() {
    Entity& o = owner();
    for (const auto& p : o.plugins)
        if (auto t = std::dynamic_pointer_cast<plugins::Transition>(p)) return t;
    // Reached only when no plugin is a Transition; a new one for each call would split the
    // settings of one fade over several plugins.
    auto t = plugins::Transition::create();
    o.addPlugin(t);
    return t;
}

void EntityGUIHelper::fadeInDelay(int delay) { getTransition()->delay = delay; }

void EntityGUIHelper::fadeIn(int offset, double speed, int maxOffset) {
    auto t = getTransition();
    // The speed is squared relative to 0.05: 0.05 stays 0.05, 0.1 becomes 0.2 and 0.025 becomes
    // 0.0125.
    t->fadingSpeed = speed * (speed / 0.05);
    t->fadingOffset = offset;
    t->fading = 0.0;
    t->fadingDirection = 1;
    t->maxOffset = maxOffset;
}

void EntityGUIHelper::fadeOut(bool removeWhenFaded) {
    auto t = getTransition();
    // Starts from fully shown, even if a fade-in was still under way. The speed is whatever the
    // transition already holds.
    t->fading = 1.0;
    t->fadingKill = removeWhenFaded;
    t->fadingDirection = -1;
}

void EntityGUIHelper::fadeAlpha() {
    getTransition()->fadingAlpha = true;
    // Makes the tree invisible at once, before the transition first acts. Children attached after
    // this call are not covered.
    owner().setAlphaRec(0.0);
}

void EntityGUIHelper::fadeSlide(double slideX, double slideY, bool reverse) {
    // Sets the slide only; fadeIn or fadeOut sets the direction and starting point of the
    // progress.
    auto t = getTransition();
    t->slide_reverse = reverse;
    t->fadingSlide = true;
    t->slide_dx = slideX;
    t->slide_dy = slideY;
}

CORE_REGISTER(EntityGUIHelper) {
    b.field("entity", &EntityGUIHelper::entity);
    b.staticField("defaultLayer", &EntityGUIHelper::defaultLayer);
}

}  // namespace qor::game
