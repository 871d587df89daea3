#pragma once
// A side button of the heads-up display: a wide button with a small icon at its left end and
// a label. At rest it is shrunk to its icon; under the mouse, or pressed, it slides open to
// its full width and the label fades in. The display reacts to its clicks through the
// entity's button plugin; this class only draws and animates.

#include <memory>
#include <string>

#include "qor/flash/display/Image.h"
#include "qor/game/Entity.h"

namespace gui {

class MinimizingButton : public qor::game::Entity {
public:
    CORE_CLASS(MinimizingButton, "gui.MinimizingButton", qor::game::Entity)

    static std::shared_ptr<MinimizingButton> create(const std::string& name, const std::string& image,
                                                    const std::string& layer);
    void construct(const std::string& name, const std::string& image, const std::string& layer);
    void construct() { construct("", "", "gui2"); }

    std::shared_ptr<qor::game::Entity> icon;
    std::shared_ptr<qor::game::Entity> text;
    std::string name;
    std::string image;
    double currentSize = 0;   // 0 shrunk, 1 fully open
    double targetSize = 0;    // where currentSize heads: 0 or 1
    bool settled = false;
    bool locked = false;      // minimize and maximize are ignored while set
    double currentWidth = 0;  // visible width in pixels
    double minimumWidth = 0;  // the icon's width + 4
    int mouseOverHack = 0;    // while above 0 the button's own hover test is skipped
    // An end piece that nothing gives a picture: it only follows the button's visibility,
    // layer and removal.
    std::shared_ptr<qor::game::Entity> end;
    std::shared_ptr<qor::flash::display::Image> endNormal, endDown, endOver;

    void _update() override;
    void _remove() override;
    void show() override;
    void hide() override;
    void setLayerByName(const std::string& name, bool force = false) override;
    virtual void setPosition(double x, double y);
    // Any side button of the scene is open by more than a tenth.
    virtual bool anyMouseOver();
    virtual void minimize(bool instant = false);
    virtual void maximize(bool instant = false);
    virtual void lock(bool value) { locked = value; }

private:
    // Shows the over or pressed look while the pointer is in the full rectangle; true then.
    bool hoverFullRectangle();
};

}  // namespace gui
