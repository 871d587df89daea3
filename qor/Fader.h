#pragma once
// A scene's fader, which the machine drives through scene changes. This base has no state
// and no visible effect: its fades are finished at once.

#include "core/Object.h"

namespace qor {

class Fader : public core::Object {
public:
    CORE_CLASS(Fader, "qor.Fader", core::Object)

    virtual void fadeIn(int) {}
    virtual void fadeOut(int) {}
    virtual int fadeInTime() const { return 20; }
    virtual int fadeOutTime() const { return 20; }
    virtual bool finished() const { return true; }
    // Ticks until a fade-out under way is finished (0 when none is, or it is over).
    virtual int ticksLeft() const { return 0; }
    virtual void setLoading() {}
    virtual void update() {}
};

}  // namespace qor
