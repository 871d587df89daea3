#pragma once
// A white strip over a span of a bar that fades out in 20 ticks and removes itself. Its
// creator gives the span (x1 to x2) and height and places it vertically.

#include <memory>

#include "qor/game/Entity.h"

namespace gui {

class BarFlash : public qor::game::Entity {
public:
    CORE_CLASS(BarFlash, "gui.BarFlash", qor::game::Entity)

    static std::shared_ptr<BarFlash> create(int x1, int x2, int height);
    void construct(int x1, int x2, int height);
    void construct() { construct(0, 1, 1); }

    void _update() override;
};

}  // namespace gui
