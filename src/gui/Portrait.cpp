/*
 * Builds an entity out of two child image layers, a picture and a frame, that share its layer
 * name, screen coordinates and exemption from pausing. create() allocates and then runs
 * construct(), which must come before setScale() because it makes both children.
 */
#include "gui/Portrait.h"

#include "qor/resource/Resources.h"

namespace gui {

using qor::resource::Resources;

std::shared_ptr<Portrait> Portrait::create(const std::string& layerName, const std::string& portraitName,
                                           const std::string& frameName, bool plain) {
    auto p = std::make_shared<Portrait>();
    p->construct(layerName, portraitName, frameName, plain);
    return p;
}

void Portrait::construct(const std::string& layerName, const std::string& portraitName, const std::string& frameName,
                         bool) {
    updateDespitePaused = true;
    Entity::construct();
    setIsScreenCoordinates(true);
    setLayerByName(layerName);
    const auto layerOf = [&](const std::string& image) {
        auto e = Entity::create();
        e->updateDespitePaused = true;
        e->setIsScreenCoordinates(true);
        e->setLayerByName(layerName);
        e->setImage(Resources::getImage(image));
        addChild(e, 0, 0);
        return e;
    };
    portrait = layerOf(portraitName);
    frame = layerOf(frameName);
}

// The scale is written separately to this entity and to both layers, so after a call the three
// carry the same pair.
void Portrait::setScale(double x, double y) {
    for (auto* e : {static_cast<Entity*>(this), portrait.get(), frame.get()}) {
        e->scaleX = x;
        e->scaleY = y;
    }
}

CORE_FIELDS(Portrait, portrait, frame)

}  // namespace gui
