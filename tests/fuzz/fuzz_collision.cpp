// Feeds arbitrary bytes to the collision polygon file reader. Counts and lengths that do
// not fit the bytes must stop the read without a crash; the zones read must take the
// zone operations.

#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzTarget.h"
#include "core/Trace.h"
#include "platform/ByteArray.h"
#include "qor/game/CollisionZone.h"
#include "qor/tools/CollisionMath.h"
#include "qor/tools/CollisionPolyLoader.h"
#include "qor/tools/Point.h"

VELLUMAR_FUZZ_TARGET(fuzz_collision) {
    static const bool quiet = (core::setTraceHook(core::noTrace), true);
    (void)quiet;
    platform::ByteArray bytes(std::vector<std::uint8_t>(data, data + size));
    auto loader = std::make_shared<qor::tools::CollisionPolyLoader>();
    loader->loadFrom(bytes);
    const qor::tools::Point origin(0, 0);
    for (const auto& [key, zones] : loader->collisionPolys) {
        for (const auto& zone : *zones) {
            if (zone->points.size() > 64) continue;  // the edge tests are quadratic
            zone->grow(1.5)->recalcBounds();
            qor::tools::CollisionMath::pointInCollisionZoneSimple(origin, *zone);
            qor::tools::CollisionMath::collisionZoneIntersectionSimple(*zone, *zone->scale(0.5), false);
        }
    }
    return 0;
}
