/*
 * Counts down to a single attempt at sending a ship, then brightens the pad by its distance to
 * that ship. The pad owns the ship, while the ship refers back weakly and steers its own descent
 * by the pad's position.
 */
#include "objects/DockedShipPad.h"

#include "core/PlainRandom.h"
#include "objects/DockedShipPadShip.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"

namespace objects {

std::shared_ptr<DockedShipPad> DockedShipPad::create() {
    auto pad = std::make_shared<DockedShipPad>();
    pad->construct();
    return pad;
}

void DockedShipPad::construct() {
    qor::game::Entity::construct();
    createShip = true;
    createShipTimer = static_cast<int>(core::PlainRandom::next() * 300 + 300);
    setAlpha(0);
}

void DockedShipPad::_update() {
    if (createShip) {
        if (createShipTimer > 0) --createShipTimer;
        else sendShip();
    }
    if (!ship) return;
    const double distance = getHelper()->distanceTo(*ship);
    // At 25 units the alpha is 0.75; at 100 or more it keeps its last value.
    if (distance < GLOW_DISTANCE)
        setAlpha(qor::tools::Interpolation::linearInterpolateLock(0, 1, 1 - distance / GLOW_DISTANCE));
}

void DockedShipPad::sendShip() {
    // Cleared before the height test, so a pad that fails it never tries again. With the camera at
    // 0, a pad at y 700 gives -100, not above -120, and gets no ship; one at 600 gives -200 and
    // does.
    createShip = false;
    const auto s = getScene();
    const double cameraY = s && s->view && s->view->camera ? s->view->camera->y : 0;
    if (position->y - DROP_HEIGHT >= cameraY - HIDDEN_ABOVE_VIEW) return;
    ship = DockedShipPadShip::create();
    ship->position->x = position->x;
    ship->position->y = position->y - DROP_HEIGHT;
    ship->pad = self<DockedShipPad>();
    ship->frames = qor::resource::Resources::getImageArray("smallship.png");
    if (ship->frames) ship->setImage(ship->frames->front());
}

CORE_FIELDS(DockedShipPad, createShip, createShipTimer, shipName, ship)

}  // namespace objects
