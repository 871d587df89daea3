#pragma once
// One picture of a resource package waiting to be downloaded from the image library
// folder into its placeholder image. A stream starts at most once; a failed download is
// not retried and keeps its place in the queue.

#include <memory>
#include <string>

#include "core/Object.h"
#include "platform/URLLoader.h"

namespace qor::flash::display {
class Image;
}

namespace qor::resource {

class ResourceStream : public core::Object {
public:
    CORE_CLASS(ResourceStream, "qor.resource.ResourceStream", core::Object)

    std::shared_ptr<flash::display::Image> image;
    std::string path;
    std::shared_ptr<platform::URLLoader> stream;
    bool finishedStreaming = false;

    virtual void startStream();
    virtual void doNothing();
    virtual void finishStreamImage();

    // Where the picture is fetched from: the part of its stored path after "library\"
    // under the library folder, locally or on the web server.
    static std::string urlFor(const std::string& path);

private:
    void stopListening();
};

}  // namespace qor::resource
