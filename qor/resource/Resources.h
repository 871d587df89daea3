#pragma once
// Pictures by name. Every picture of the game is a frame of a sprite sheet, so a lookup is
// answered from the sprite-sheet collection and never reads a file. A name may carry a
// folder path written with backslashes; only the text after the last one counts.
//
// Also the pictures of loaded resource packages: each picture a package lists becomes a
// placeholder image of the listed size, queued for streaming. The lookup by name does not
// answer from these; they serve the web build's loader, which waits until none of them is
// still 1 by 1.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"

namespace qor::flash::display {
class Image;
}

namespace qor::resource {

class FilePackage;

class Resources : public core::Object {
public:
    CORE_CLASS(Resources, "qor.resource.Resources", core::Object)

    // The frame of that name, or null; a found image takes the short name as its id. A name
    // not found is reported once on standard error, unless the caller only probes for it
    // (it tries several names, or does without the picture by design).
    static std::shared_ptr<flash::display::Image> getImage(std::string_view name, bool probe = false);
    // The numbered frames name0000, name0001, ... (digits before the first "."), up to the
    // first missing index from 1 on; null when there is none, reported as a missing picture
    // unless the caller only probes (it falls back to the single picture of that name).
    static std::shared_ptr<std::vector<std::shared_ptr<flash::display::Image>>> getImageArray(const std::string& name,
                                                                                              bool probe = false);
    // Reports a picture that failed to load, once per name.
    static void loadProblem(const std::string& name);

    static std::shared_ptr<std::map<std::string, std::string>> problems;

    // Package placeholders by package file name; only grows.
    static std::map<std::string, std::shared_ptr<flash::display::Image>> images;
    // Makes and queues a placeholder for every ".png" and ".jpg" the package records
    // without bytes, and drops every picture entry from the package.
    static void preparePackForUse(FilePackage& pack);
    // Whether a placeholder is still 1 by 1; with skipStreaming, those still streaming
    // do not count.
    static bool loading(bool skipStreaming = false);

    static void reset();  // for tests
};

}  // namespace qor::resource
