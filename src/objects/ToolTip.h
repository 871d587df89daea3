#pragma once
// The explanation of a control, requested every tick by the code that wants it shown (the
// display's controls, planet icons, ship parts). It takes no opacity until it has been
// requested for 80 ticks in a row, keeps itself inside the screen and takes precedence over
// hints: a hint under it is killed, and no hint is made for an entity that has one. One
// tool tip per entity and text. Like a hint it fades within 20 ticks of the last request,
// goes 201 ticks after it, and is killed when a prompt or panel opens.
//
// It is drawn on the hint backing, stretched to hold its text, its lines following it in its
// own coordinate mode.

#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"

namespace objects {

class ToolTip : public qor::game::Entity {
public:
    CORE_CLASS(ToolTip, "objects.ToolTip", qor::game::Entity)

    static constexpr int FADE_TICKS = 20;
    static constexpr int LIFE_TICKS = 200;
    static constexpr int DELAY_TICKS = 80;
    static constexpr const char* LAYER = "gui3";
    static constexpr double PLACE_SHARE = 3;  // the tip's point: a third of the thing's size off its centre

    static std::shared_ptr<ToolTip> create();
    static void createOver(const std::shared_ptr<qor::game::Entity>& over, const std::string& text);

    std::weak_ptr<qor::game::Entity> over;
    std::vector<std::shared_ptr<qor::game::Entity>> lineEntities;
    int fadeOut = 0;
    double initialAlphaMult = 0;
    std::string txt;
    int delay = 0;  // ticks of continued requests
    bool kill = false;

    static std::vector<std::shared_ptr<ToolTip>> allToolTips;

    void _update() override;
    void _remove() override;
    void _removeRegardless() override { _remove(); }
    virtual void refresh();

    static void reset();

private:
    void placeOver(const qor::game::Entity& e, double share);
    // Inside the window; a tip whose top would leave it hangs below the thing it explains.
    void keepOnScreen(const qor::game::Entity* target);
};

}  // namespace objects
