#pragma once
// A horizontal slider of the menu's options: a backing bar, a fill (a second copy of the bar
// drawn only left of the knob) and a knob. Holding the mouse button down over it, within 30
// units of its centre line, puts the knob under the pointer; a press that began before the
// slider was made (the click that opened the options) moves nothing.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace menu {

class HorizSlider : public qor::game::Entity {
public:
    CORE_CLASS(HorizSlider, "menu.HorizSlider", qor::game::Entity)

    static constexpr double REACH = 30;  // how far from the centre line a press still counts

    static std::shared_ptr<HorizSlider> create();
    void construct();

    Ptr gadget;              // the knob
    double gadgetWidth = 0;  // the knob's travel
    Ptr child;               // the fill
    double val = 0;          // 0 to 1
    bool hasHadUp = false;   // the button has been seen up since the slider was made

    void _update() override;
    virtual void setTag(const std::string& text);
    virtual double getValue() const { return val; }
    virtual void setValue(double v);

private:
    // The fill ends at the knob's centre, wherever the slider stands now.
    void clipFill();
};

}  // namespace menu
