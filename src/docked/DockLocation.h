#pragma once
// A place of the docked backdrop: an actor on the player's layer.

#include <memory>

#include "battle/Actor.h"

namespace docked {

class DockLocation : public battle::Actor {
public:
    CORE_CLASS(DockLocation, "docked.DockLocation", battle::Actor)

    static std::shared_ptr<DockLocation> create();
    void construct();

    void _update() override;
};

}  // namespace docked
