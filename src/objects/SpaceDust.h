#pragma once
// A dust mote of the galaxy view, drawn with parallax: it moves against the camera faster
// than the map (1 to 6 times), and is wrapped around the view every tick so that it always
// lies within 100 units of the screen and the dust never runs out.

#include <memory>

#include "qor/game/Entity.h"

namespace objects {

class SpaceDust : public qor::game::Entity {
public:
    CORE_CLASS(SpaceDust, "objects.SpaceDust", qor::game::Entity)

    static constexpr double MARGIN = 100;
    static constexpr double BAND_HEIGHT = 800;

    static std::shared_ptr<SpaceDust> create();
    void construct();

    double anchorX = 0;
    double anchorY = 0;
    double parallax = 1;

    void _update() override;
};

}  // namespace objects
