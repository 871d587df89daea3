#pragma once
// Turns an entity into a button. Every tick it picks the image the entity shows (normal,
// down while selected, disabled while disabled), drives the hover highlight (an additive
// copy of the button over it at half opacity) with its sound, flips `selected` on a click
// when toggling, and answers whether it was clicked this tick (mHit). All of it only on
// the scene's interface layer the button belongs to, and not in the first 4 ticks after
// that layer changed.

#include <memory>
#include <string>

#include "qor/plugins/Plugin.h"

namespace qor::flash::display {
class Image;
class Sprite;
}

namespace qor::plugins {

class EntityButton : public Plugin {
public:
    CORE_CLASS(EntityButton, "qor.plugins.EntityButton", Plugin)

    using ImagePtr = std::shared_ptr<flash::display::Image>;
    static constexpr double HIGHLIGHT_ALPHA = 0.5;

    static std::shared_ptr<EntityButton> create(const std::string& name, const std::shared_ptr<game::Entity>& owner);
    void construct(const std::string& name, const std::shared_ptr<game::Entity>& owner);

    std::string name;
    bool enabled = true;
    bool selected = false;
    ImagePtr displayNormal;
    ImagePtr displayOver;
    ImagePtr displayDown;
    ImagePtr displayDisabled;
    int layer = 0;
    bool ignoreLayer = false;
    bool toggling = false;
    std::shared_ptr<game::Entity> displayHighlight;

    virtual void initialise();
    // Clicked in this tick, on an open interface layer (plays the click sound).
    virtual bool mHit();
    virtual void disable() { enabled = false; }
    virtual void enable() { enabled = true; }
    void update() override;
    void removed() override;

    // The pressed, hovered and disabled looks of an image (the image itself, see ImageManager).
    static ImagePtr createDownImage(const ImagePtr& image);
    static ImagePtr createOverImage(const ImagePtr& image);
    static ImagePtr createDisableImage(const ImagePtr& image);

private:
    void showInactive(game::Entity& owner, flash::display::Sprite& sprite);
    void followOwner(game::Entity& owner, bool hovered);
};

}  // namespace qor::plugins
