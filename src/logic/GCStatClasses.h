#pragma once
// The table of classes that the object statistics walk: the game's classes package by
// package, then the engine's (ExternalSetup first), then the runtime's String, Array and
// Hash. Built afresh on every call from the class registry.

#include <string>
#include <vector>

#include "core/ClassInfo.h"
#include "core/Object.h"

namespace logic {

class GCStatClasses : public core::Object {
public:
    CORE_CLASS(GCStatClasses, "logic.GCStatClasses", core::Object)

    // The runtime's three rows have no registry entry: their class is null.
    static std::vector<const core::ClassInfo*> getClasses();
    // Unqualified names ("Point", "Entity"), in the same order.
    static std::vector<std::string> getClassNames();
};

}  // namespace logic
