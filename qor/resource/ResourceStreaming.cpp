/*
 * Keeps the pictures waiting for download in one ordered list and starts them from the front.
 * registerImage appends a stream and marks its image as streaming; update removes finished streams
 * and starts a limited number; prioritizeResource starts a stream out of turn, even while
 * startStreaming is off.
 */
#include "qor/resource/ResourceStreaming.h"

#include <algorithm>

#include "core/StaticReset.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/ResourceStream.h"

namespace qor::resource {

std::shared_ptr<std::vector<std::shared_ptr<ResourceStream>>> ResourceStreaming::resources;
bool ResourceStreaming::startStreaming = false;
bool ResourceStreaming::local = false;

void ResourceStreaming::registerImage(const std::string& path, std::shared_ptr<flash::display::Image> image) {
    if (!resources) resources = std::make_shared<std::vector<std::shared_ptr<ResourceStream>>>();
    image->streaming = true;
    auto stream = std::make_shared<ResourceStream>();
    stream->image = std::move(image);
    stream->path = path;
    resources->push_back(std::move(stream));
}

void ResourceStreaming::update() {
    if (!resources) return;
    // Removing comes first so that freed places are used in the same call: with eight started and
    // three of them finished, the next three in line move into the batch and start now.
    std::erase_if(*resources, [](const auto& s) { return s->finishedStreaming; });
    if (!startStreaming) return;
    // Starting may deliver nothing synchronously, so the queue does not change under us.
    for (std::size_t i = 0; i < BATCH && i < resources->size(); ++i) (*resources)[i]->startStream();
}

void ResourceStreaming::prioritizeResource(const flash::display::Image& image) {
    if (!resources) return;
    for (const auto& s : *resources)
        if (s->image.get() == &image) s->startStream();
}

void ResourceStreaming::reset() {
    // Loaders are closed before the list that holds their streams is dropped.
    if (resources)
        for (const auto& s : *resources)
            if (s->stream) s->stream->close();
    resources = nullptr;
    startStreaming = false;
    local = false;
}
CORE_RESET(ResourceStreaming::reset);

CORE_REGISTER(ResourceStreaming) {
    b.staticField("startStreaming", &ResourceStreaming::startStreaming);
    b.staticField("local", &ResourceStreaming::local);
}

}  // namespace qor::resource
