#pragma once
// An object placed on a space map that the galaxy map turns into something interactive: a
// position, a picture name, a short name and a scale. Filled by the space-map loader only.

#include <string>

#include "core/Object.h"

namespace definitions::world {

class EntityDefinition : public core::Object {
public:
    CORE_CLASS(EntityDefinition, "definitions.world.EntityDefinition", core::Object)

    double x = 0;
    double y = 0;
    std::string imageName;  // picture file name, without folder path
    std::string name;
    double scaleX = 1;  // negative when mirrored
    double scaleY = 1;
};

}  // namespace definitions::world
