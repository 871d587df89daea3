#pragma once
// The root of every data definition of the game: the records loaded from the data files and
// the copies that the player and other captains own. It holds nothing itself; it lets code
// tell a definition from any other object.

#include "core/Object.h"

namespace definitions {

class DefinitionBase : public core::Object {
public:
    CORE_CLASS(DefinitionBase, "definitions.DefinitionBase", core::Object)
};

}  // namespace definitions
