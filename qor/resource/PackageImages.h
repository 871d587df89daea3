#pragma once
// The pictures of loaded resource packages: each picture a package lists becomes a
// placeholder image of the listed size, queued for streaming. (The image lookup by name,
// Resources, answers from the sprite sheets only; these placeholders serve the web build's
// loader, which waits until none of them is still 1 by 1.)

#include <map>
#include <memory>
#include <string>

#include "core/Object.h"

namespace qor::flash::display {
class Image;
}

namespace qor::resource {

class FilePackage;

class PackageImages : public core::Object {
public:
    CORE_CLASS(PackageImages, "qor.resource.PackageImages", core::Object)

    // Placeholders by package file name; only grows.
    static std::map<std::string, std::shared_ptr<flash::display::Image>> images;

    // Makes and queues a placeholder for every ".png" and ".jpg" the package records
    // without bytes, and drops every picture entry from the package.
    static void preparePackForUse(FilePackage& pack);
    // Whether a placeholder is still 1 by 1; with skipStreaming, those still streaming
    // do not count.
    static bool loading(bool skipStreaming = false);

    static void reset() { images.clear(); }  // for tests
};

}  // namespace qor::resource
