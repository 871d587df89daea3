#pragma once
// "10% Armor": fits any ship. It only costs: the battle does not read it.

#include <string>

#include "definitions/modifier/ModifierDefinition.h"

namespace definitions::modifier {

class ModifierArmor : public ModifierDefinition {
public:
    CORE_CLASS(ModifierArmor, "definitions.modifier.ModifierArmor", ModifierDefinition)

    std::string name() const override { return "10% Armor"; }
};

}  // namespace definitions::modifier
