#pragma once
// An expanding, fading radar ring that removes itself once it has doubled its size (200
// ticks).

#include <memory>

#include "qor/game/Entity.h"

namespace objects {

class RadarShockwave : public qor::game::Entity {
public:
    CORE_CLASS(RadarShockwave, "objects.RadarShockwave", qor::game::Entity)

    static std::shared_ptr<RadarShockwave> create();
    void construct();

    void _update() override;
};

}  // namespace objects
