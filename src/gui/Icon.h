#pragma once
// A small picture with an optional animated backing drawn behind it. It serves as the base
// of the ability icons.

#include <memory>
#include <string>
#include <vector>

#include "qor/flash/display/Image.h"
#include "qor/game/Entity.h"

namespace gui {

class Icon : public qor::game::Entity {
public:
    CORE_CLASS(Icon, "gui.Icon", qor::game::Entity)

    using Frames = std::vector<std::shared_ptr<qor::flash::display::Image>>;

    static std::shared_ptr<Icon> create();
    void construct();

    std::shared_ptr<Frames> backingAnimSprites;
    std::shared_ptr<qor::game::Entity> backingAnim;  // none when backingName is ""
    std::shared_ptr<qor::game::Entity> icon;          // the item's picture (ability icons)
    std::shared_ptr<qor::flash::display::Image> iconImage;

    void _update() override;
    virtual std::string imageName() { return "item0001.png"; }
    virtual std::string backingName() { return "smallicon-backing.png"; }
};

}  // namespace gui
