/*
 * Builds an engine with its own random map factor and the mark that keeps it from sale.
 */
#include "definitions/item/EngineDefinition.h"

#include "core/PlainRandom.h"

namespace definitions::item {

std::shared_ptr<EngineDefinition> EngineDefinition::create() {
    auto engine = std::make_shared<EngineDefinition>();
    engine->construct();
    return engine;
}

void EngineDefinition::construct() {
    ItemDefinition::construct();
    // A draw of 0.5 gives 1.0.
    mapMoveSpeed = core::PlainRandom::next() * 0.4 + 0.8;
    // Must follow the base construct, which clears it.
    deprecated = true;
}

CORE_FIELDS(EngineDefinition, mapMoveSpeed, mapSpeed, escapeSpeed)

}  // namespace definitions::item
