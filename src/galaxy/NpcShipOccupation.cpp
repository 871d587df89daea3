/*
 * Lays out a captain's ships as a ring of pictures around one point. _init takes one point from
 * generatePositions for each ship that has a picture, so the character must be set before it runs.
 * _update then spreads the fleet's alpha over the pictures and their markers, or the planet's
 * alpha if that is lower and the captain is pacified.
 */
#include "galaxy/NpcShipOccupation.h"

#include <algorithm>

#include "base/WorldData.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"

namespace galaxy {

using qor::game::Entity;
using qor::resource::Resources;
using qor::tools::Point;

std::shared_ptr<NpcShipOccupation> NpcShipOccupation::create() {
    auto icon = std::make_shared<NpcShipOccupation>();
    icon->construct();
    return icon;
}

void NpcShipOccupation::construct() {
    NpcShipIcon::construct();
    if (const auto& world = base::WorldData::_singleton)
        faction = world->getFaction(definitions::factions::FactionDefinition::FACTION_PIRATES);
}

NpcShipOccupation::Points NpcShipOccupation::generatePositions() {
    auto result = std::make_shared<std::vector<std::shared_ptr<Point>>>();
    const int n = character ? static_cast<int>(character->ships.size()) : 0;
    for (int k = 0; k < n; ++k) {
        // Four ships stand at 0, 90, 180 and 270 degrees.
        const double angle = 360.0 / n * k;
        const auto helper = getHelper();
        auto p = Point::create(helper->rotatePointX(0, 1, angle), helper->rotatePointY(0, 1, angle));
        // The length is set while the point is still relative to the centre; after the shift it
        // would scale the position as well.
        p->normalize(RING_RADIUS);
        p->x += position->x;
        p->y += position->y;
        const int at = qor::tools::Random::randInt(0, static_cast<int>(result->size()) - 1);
        result->insert(result->begin() + at, p);
    }
    return result;
}

void NpcShipOccupation::_init() {
    const auto positions = generatePositions();
    ship_overlays = std::make_shared<std::vector<std::string>>();
    ship_positions = std::make_shared<std::vector<std::shared_ptr<Point>>>();
    // The lists are made before this return, so without a captain they are empty rather than null.
    if (!character) return;
    for (const auto& ship : character->ships) {
        if (!ship || positions->empty()) continue;
        const std::string name = convertDefinitionToOverlayImageName(*ship);
        const auto image = Resources::getImage(name);
        // A ship without a picture takes no point, which leaves a gap in the ring. It is also left
        // out of both lists, so equal indexes keep meaning the same ship.
        if (!image) continue;
        const auto p = positions->front();
        positions->erase(positions->begin());
        auto picture = Entity::create();
        picture->setLayer(layer.lock());
        picture->setImage(image);
        picture->position->x = p->x;
        picture->position->y = p->y;
        addChild(picture);
        auto marker = Entity::create();
        marker->setLayerByName("AfterPlayer");
        marker->setImage(Resources::getImage("shipdanger.png"));
        picture->addChild(marker, 0.75 * picture->getWidth() - 16, -16);
        ship_overlays->push_back(name);
        ship_positions->push_back(p);
    }
}

void NpcShipOccupation::_update() {
    // Set before the base update so that the base sees it in the same tick.
    if (character && character->pacified) lifetime = 1;
    NpcShipIcon::_update();
    // The base update may have removed the icon, and then there is nothing left to fade.
    if (_removed) return;
    walkHierachy([this](const EntityPtr& e) { walkAlpha(e); });
}

void NpcShipOccupation::walkAlpha(const EntityPtr& entity) {
    // With the planet at 0.3 and the fleet at 0.8, the entity gets 0.3.
    if (character && character->pacified && onPlanet) entity->setAlpha(std::min(onPlanet->alpha, alpha));
    else entity->setAlpha(alpha);
}

void NpcShipOccupation::cleanUp() {
    NpcShipIcon::cleanUp();
    overlay = nullptr;
}

CORE_FIELDS(NpcShipOccupation, ship_overlays, ship_positions, overlay, gotTradeLane)

}  // namespace galaxy
