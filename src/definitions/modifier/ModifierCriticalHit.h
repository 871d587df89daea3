#pragma once
// "Critical Hit": fits guns and special-weapon bays only, so the shipyard never keeps it on
// a ship.

#include <string>

#include "definitions/modifier/ModifierDefinition.h"

namespace definitions::modifier {

class ModifierCriticalHit : public ModifierDefinition {
public:
    CORE_CLASS(ModifierCriticalHit, "definitions.modifier.ModifierCriticalHit", ModifierDefinition)

    std::string name() const override { return "Critical Hit"; }
    bool appliesTo(const DefinitionBase& definition) const override;
};

}  // namespace definitions::modifier
