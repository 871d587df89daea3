/*
 * Builds a table from outline name to collision zones out of one binary file, and answers lookups
 * from it. The first lookup creates the shared instance, which loads the file; later lookups reuse
 * its table. Reading runs strictly forward, so each count or length must be checked before the
 * data behind it is read, and a failed check ends the whole read.
 */
#include "qor/tools/CollisionPolyLoader.h"

#include "core/StaticReset.h"
#include "core/Trace.h"
#include "qor/game/CollisionZone.h"
#include "qor/resource/FilePackage.h"

namespace qor::tools {

std::shared_ptr<CollisionPolyLoader> CollisionPolyLoader::instance;
CORE_RESET(CollisionPolyLoader::reset);

std::shared_ptr<CollisionPolyLoader> CollisionPolyLoader::getInstance() {
    if (!instance) {
        // Stored before load() runs, and load() simply returns when the file is absent, so a
        // failed load leaves an empty table that is not tried again until the instance is cleared.
        instance = std::make_shared<CollisionPolyLoader>();
        instance->load();
    }
    return instance;
}

void CollisionPolyLoader::load() {
    const auto bytes = resource::FilePackage::getFile("collision.dat");
    if (!bytes) {
        CORE_TRACE("PROBLEM");
        return;
    }
    loadFrom(*bytes);
}

namespace {

// A 32-bit count or length that the bytes left can hold, at `perItem` bytes each.
bool readCount(platform::ByteArray& bytes, std::size_t perItem, int& count) {
    if (bytes.bytesAvailable() < 4) return false;
    count = bytes.readInt();
    // A negative count is taken as zero, which also keeps the cast below from turning it into a
    // huge unsigned number.
    if (count <= 0) {
        count = 0;
        return true;
    }
    // Dividing the bytes left cannot overflow as multiplying the count could. With 40 bytes left
    // at 16 each, 40 / 16 = 2, so a count of 3 is refused.
    return static_cast<std::size_t>(count) <= bytes.bytesAvailable() / perItem;
}

}  // namespace

void CollisionPolyLoader::loadFrom(platform::ByteArray& bytes) {
    bytes.setEndian("littleEndian");
    int entries = 0;
    // The smallest entry is a name length and a zone count.
    if (!readCount(bytes, 8, entries)) {
        CORE_TRACE("collision file cut short: entry count");
        return;
    }
    for (int i = 0; i < entries; ++i) {
        int nameLength = 0;
        if (!readCount(bytes, 1, nameLength)) {
            CORE_TRACE("collision file cut short: name");
            return;
        }
        const std::string name = bytes.readUTFBytes(static_cast<std::size_t>(nameLength));
        const auto slash = name.rfind('\\');
        // Only the part after the last backslash becomes the key, so entries that differ just in
        // folder share a key and the later one replaces the earlier.
        const std::string key = slash == std::string::npos ? name : name.substr(slash + 1);
        int zoneCount = 0;
        // The smallest zone record is a point count and the centre and radius.
        const bool countFits = readCount(bytes, 16, zoneCount);
        auto zones = std::make_shared<Zones>();
        // The list enters the table before its zones are read, so the zones pushed before a cut
        // stay available under this name.
        collisionPolys[key] = zones;
        if (!countFits) {
            CORE_TRACE("collision file cut short: zones of " + key);
            return;
        }
        for (int z = 0; z < zoneCount; ++z) {
            auto zone = game::CollisionZone::initFromBytes(bytes);
            if (!zone) {
                CORE_TRACE("collision file cut short: a zone of " + key);
                return;
            }
            zones->push_back(zone);
        }
    }
}

std::shared_ptr<CollisionPolyLoader::Zones> CollisionPolyLoader::getCollisionPoly(const std::string& name) {
    const auto& table = getInstance()->collisionPolys;
    auto it = table.find(name);
    if (it != table.end()) return it->second;
    const auto dot = name.find('.');
    // "ship.png" is retried as "ship001.png" and "ship" as "ship001". An exact match wins, even
    // when its zone list is empty.
    const std::string retry =
        dot == std::string::npos ? name + "001" : name.substr(0, dot) + "001" + name.substr(dot);
    it = table.find(retry);
    return it == table.end() ? nullptr : it->second;
}

CORE_REGISTER(CollisionPolyLoader) {
    b.property("collisionPolys", +[](const CollisionPolyLoader& l) {
        auto map = std::make_shared<core::DynMap>();
        for (const auto& [key, zones] : l.collisionPolys) map->set(key, core::toDynamic(*zones));
        return core::Dynamic(map);
    });
}

}  // namespace qor::tools
