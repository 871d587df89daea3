#pragma once
// The pointer as the game sees it during one tick: the position in game units, whether the
// button is held, the tick of the last press, the last wheel step and a drag record. The
// host's pointer events write it between ticks; the frame loop advances the drag record
// once per tick. A click and a wheel step are stamped with the current scene's next tick,
// so each is seen during exactly one update of that scene.

#include <limits>
#include <memory>

#include "core/Object.h"
#include "qor/tools/Point.h"

namespace qor::game {
class Scene;
}

namespace qor::tools {

class Mouse : public core::Object {
public:
    CORE_CLASS(Mouse, "qor.tools.Mouse", core::Object)

    // The stamp that no tick of any scene matches.
    static constexpr int NO_TICK = std::numeric_limits<int>::min();

    static std::shared_ptr<Mouse> create();
    void construct();

    int x = 0;
    int y = 0;
    std::weak_ptr<game::Scene> scene;
    bool down = false;
    int lastClick = -2;
    int mouseWheel = 0;
    int mouseWheelTicks = -2;
    bool mouseDragging = false;
    bool mouseDragged = false;  // true in the one tick in which a drag ended
    std::shared_ptr<Point> mouseDragStart;
    std::shared_ptr<Point> mouseDragEnd;
    std::shared_ptr<Point> mouseDragDelta;  // the movement during the last tick of the drag

    virtual void cycle();
    virtual void handleMouseDown() { down = true; }
    virtual void handleMouseUp() { down = false; }
    // Positions in window pixels, stored in game units.
    virtual void handleMouseClick(int px, int py);
    virtual void handleMouseMove(int px, int py);
    virtual void handleMouseWheel(int delta);
    // The wheel step of this tick, sign reversed from the platform's; 0 otherwise.
    virtual int getMouseWheel() const;
    virtual bool getClick() const;
    // A press within the last n ticks of the scene (from the click's tick on).
    virtual bool recentClick(int n) const;
    // The scene whose ticks stamp clicks and wheel steps; forgets any click and wheel step.
    virtual std::shared_ptr<game::Scene> setScene(const std::shared_ptr<game::Scene>& s);

private:
    int sceneTicks() const;
    void storePosition(int px, int py);
};

}  // namespace qor::tools
