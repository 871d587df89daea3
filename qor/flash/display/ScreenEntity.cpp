/*
 * Holds the state common to the nodes of the display tree and registers it by name. A new node
 * copies the class-wide render target once, in construct, so a later change of that target does
 * not reach nodes already made.
 */
#include "qor/flash/display/ScreenEntity.h"

#include "core/StaticReset.h"
#include "qor/flash/display/Container.h"

namespace qor::flash::display {

std::shared_ptr<platform::BitmapData> ScreenEntity::RenderTarget;
std::shared_ptr<platform::DisplayObject> ScreenEntity::RenderParent;

std::shared_ptr<ScreenEntity> ScreenEntity::create() {
    auto e = std::make_shared<ScreenEntity>();
    e->construct();
    return e;
}

// width, height, parent, flag and extraOnly are not touched here and keep the values they had.
void ScreenEntity::construct() {
    _renderTarget = RenderTarget;
    isScreenCoordinates = false;
    x = y = 0;
    hidden = false;
    flagObject = core::Dynamic();
}

// A bare screen entity has nothing of its own to draw: containers, sprites and the particle
// manager override this; it does nothing.
void ScreenEntity::render(double, double) {}

void ScreenEntity::reset() {
    RenderTarget = nullptr;
    RenderParent = nullptr;
}
CORE_RESET(ScreenEntity::reset);

CORE_REGISTER(ScreenEntity) {
    b.field("isScreenCoordinates", &ScreenEntity::isScreenCoordinates);
    b.field("x", &ScreenEntity::x);
    b.field("y", &ScreenEntity::y);
    // The setter writes the stored number but the getter is virtual: a Sprite answers its image's
    // width whatever was written.
    b.property("width", +[](const ScreenEntity& e) { return e.getWidth(); },
               +[](ScreenEntity& e, int v) { e.width = v; });
    b.property("height", +[](const ScreenEntity& e) { return e.getHeight(); },
               +[](ScreenEntity& e, int v) { e.height = v; });
    b.field("parent", &ScreenEntity::parent);
    b.field("hidden", &ScreenEntity::hidden);
    b.field("flag", &ScreenEntity::flag);
    b.field("flagObject", &ScreenEntity::flagObject);
    b.field("extraOnly", &ScreenEntity::extraOnly);
    b.field("_renderTarget", &ScreenEntity::_renderTarget);
}

}  // namespace qor::flash::display
