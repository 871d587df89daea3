#pragma once
// A landing pad of the port's backdrop. Once, after a wait of 300 to 599 ticks, it sends a
// small ship down onto itself from 800 units above (only when that point lies well above
// the view, so the ship is never seen to appear), and it lights up as the ship comes within
// 100 units. Decoration only.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace objects {

class DockedShipPadShip;

class DockedShipPad : public qor::game::Entity {
public:
    CORE_CLASS(DockedShipPad, "objects.DockedShipPad", qor::game::Entity)

    static constexpr double DROP_HEIGHT = 800;
    static constexpr double HIDDEN_ABOVE_VIEW = 120;
    static constexpr double GLOW_DISTANCE = 100;

    static std::shared_ptr<DockedShipPad> create();
    void construct();

    bool createShip = true;     // a ship is still to be sent
    int createShipTimer = 300;  // ticks before it is sent
    std::string shipName;       // from the pad's picture; the ship always takes "smallship.png"
    std::shared_ptr<DockedShipPadShip> ship;

    void _update() override;

private:
    void sendShip();
};

}  // namespace objects
