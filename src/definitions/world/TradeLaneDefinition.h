#pragma once
// A trade lane placed on a space map; an invisible one joins places without being drawn.

#include "definitions/world/EntityDefinition.h"

namespace definitions::world {

class TradeLaneDefinition : public EntityDefinition {
public:
    CORE_CLASS(TradeLaneDefinition, "definitions.world.TradeLaneDefinition", EntityDefinition)

    static constexpr const char* IMAGE = "tradelane.png";
    static constexpr const char* INVISIBLE_IMAGE = "tradelaneinvisible.png";

    bool invisible = false;
};

}  // namespace definitions::world
