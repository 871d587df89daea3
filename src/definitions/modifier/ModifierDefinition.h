#pragma once
// A named extra that a ship can carry, which the shipyard attaches to some of the ships it
// offers: each raises the ship's asking price by a quarter and is listed by name. Modifiers
// travel with their ship when it is copied or saved, and do nothing else. A saved modifier
// is its class name alone.

#include <memory>
#include <string>

#include "core/Object.h"

namespace definitions {
class DefinitionBase;
}

namespace definitions::modifier {

class ModifierDefinition : public core::Object {
public:
    CORE_CLASS(ModifierDefinition, "definitions.modifier.ModifierDefinition", core::Object)

    virtual std::string name() const { return ""; }
    // Whether the modifier may be attached to that definition.
    virtual bool appliesTo(const DefinitionBase&) const { return true; }
};

}  // namespace definitions::modifier
