#pragma once
// Ready-made collision outlines by name, read once from "collision.dat": for every name a
// list of collision zones. The file is little-endian: an entry count, then per entry a
// name length, the name (possibly with a folder path in backslashes), a zone count and the
// zone records.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "platform/ByteArray.h"

namespace qor::game {
class CollisionZone;
}

namespace qor::tools {

class CollisionPolyLoader : public core::Object {
public:
    CORE_CLASS(CollisionPolyLoader, "qor.tools.CollisionPolyLoader", core::Object)

    using Zones = std::vector<std::shared_ptr<game::CollisionZone>>;

    std::map<std::string, std::shared_ptr<Zones>> collisionPolys;

    static std::shared_ptr<CollisionPolyLoader> instance;

    // Made and loaded on first use.
    static std::shared_ptr<CollisionPolyLoader> getInstance();
    virtual void load();
    // Reads a whole file's bytes; every count and length is checked against the bytes
    // left, and what was read before the first that does not fit is kept.
    void loadFrom(platform::ByteArray& bytes);
    // The zones under the name, else under the name with "001" before its first dot (at
    // its end when it has none); null when neither is known.
    static std::shared_ptr<Zones> getCollisionPoly(const std::string& name);

    static void reset() { instance = nullptr; }  // for tests
};

}  // namespace qor::tools
