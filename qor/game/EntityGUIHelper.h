#pragma once
// The builder of interface elements: buttons, tick boxes, texts, images, text input boxes
// and a screen-dimming backing, made with one call each, arranged in columns, rows and
// boxes (qor::layout), attached to the entity at an offset, and faded or slid in with its
// Transition. There is one builder for the program; Entity::getGUIHelper points it at the
// asking entity, whose layer and screen-coordinates setting every element copies.
//
// Lists given to the layout calls hold entities and layouts, mixed; anything else in them
// is ignored.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "qor/layout/Layout.h"

namespace qor::flash::display {
class Image;
}

namespace qor::plugins {
class Transition;
}

namespace qor::game {

class Entity;

class EntityGUIHelper : public core::Object {
public:
    CORE_CLASS(EntityGUIHelper, "qor.game.EntityGUIHelper", core::Object)

    static constexpr int ABSENT = -1337;  // an optional size or colour left out
    using EntityPtr = std::shared_ptr<Entity>;
    using ImagePtr = std::shared_ptr<flash::display::Image>;
    using Items = std::vector<std::shared_ptr<core::Object>>;  // entities and layouts

    static std::shared_ptr<EntityGUIHelper> create() { return std::make_shared<EntityGUIHelper>(); }

    std::weak_ptr<Entity> entity;
    // When set, every element goes to the layer of this name.
    static std::string defaultLayer;

    virtual EntityPtr button(const ImagePtr& image, const std::string& text, int size = ABSENT, int colour = ABSENT);
    // A backing image with a text input box inset by the margin; returns the backing.
    virtual EntityPtr inputBox(const ImagePtr& image, int margin = 16, bool password = false, bool multiline = false,
                               int textSize = 18);
    // Sets the text of every input box among the entity's children.
    virtual void setInputText(const std::string& text);
    virtual EntityPtr tickBox(const ImagePtr& image, const ImagePtr& tickedImage);
    virtual EntityPtr text(const std::string& text, int size = -1, int colour = ABSENT);
    virtual EntityPtr img(const ImagePtr& image);
    virtual EntityPtr child();
    // A colour over the whole game window (and 100 units more), a child of the entity.
    virtual EntityPtr addBacking(double opacity = 0.8, bool unused = false, int colour = static_cast<int>(0xff000000u));

    virtual layout::Layout::Ptr padSingular(const std::shared_ptr<core::Object>& item, double width, double height,
                                            int alignX = 0, int alignY = 0);
    virtual layout::Layout::List pad(const Items& items, double width, double height, int alignX = 0, int alignY = 0);
    virtual layout::Layout::Ptr vert(const Items& items, int padding = 8);
    virtual layout::Layout::Ptr horiz(const Items& items, int padding = 8);
    virtual layout::Layout::List wrapWithLayouts(const Items& items);
    // Makes the layout's entities children of the entity, the layout's centre at the
    // entity's position plus the offset.
    virtual void attachLayout(const layout::Layout::Ptr& layout, double offsetX, double offsetY);

    virtual void fadeInDelay(int delay);
    virtual void fadeIn(int offset = 0, double speed = 0.05, int maxOffset = 0);
    virtual void fadeOut(bool removeWhenFaded = true);
    virtual void fadeAlpha();
    virtual void fadeSlide(double slideX = 0, double slideY = 0, bool reverse = true);
    // The entity's transition, attached on first use.
    virtual std::shared_ptr<plugins::Transition> getTransition();

    static void reset() { defaultLayer.clear(); }  // for tests

private:
    Entity& owner() const;
    EntityPtr element();
    void applyDefaultLayer(Entity& e) const;
};

}  // namespace qor::game
