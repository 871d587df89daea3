#pragma once
// A place of the docked backdrop: an actor on the player's layer.

#include <memory>

#include "objects/Actor.h"

namespace docked {

class DockLocation : public objects::Actor {
public:
    CORE_CLASS(DockLocation, "docked.DockLocation", objects::Actor)

    static std::shared_ptr<DockLocation> create();
    void construct();

    void _update() override;
};

}  // namespace docked
