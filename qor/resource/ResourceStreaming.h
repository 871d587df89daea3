#pragma once
// The queue of package pictures still to be downloaded. The frame loop calls update once
// per timer event: finished streams leave the queue and, while the web loader allows it,
// the first eight are started. A scene waiting for a picture starts its stream at once.
// The desktop game loads no package, so the queue never exists there.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::flash::display {
class Image;
}

namespace qor::resource {

class ResourceStream;

class ResourceStreaming : public core::Object {
public:
    CORE_CLASS(ResourceStreaming, "qor.resource.ResourceStreaming", core::Object)

    static constexpr std::size_t BATCH = 8;

    static void registerImage(const std::string& path, std::shared_ptr<flash::display::Image> image);
    static void update();
    static void prioritizeResource(const flash::display::Image& image);

    // Null until the first registration.
    static std::shared_ptr<std::vector<std::shared_ptr<ResourceStream>>> resources;
    // Set by the web build's loader scene: start queued downloads, and fetch them from the
    // relative folder "../library/" instead of the web server.
    static bool startStreaming;
    static bool local;

    static void reset();  // for tests
};

}  // namespace qor::resource
