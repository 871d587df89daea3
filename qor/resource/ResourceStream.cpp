/*
 * Downloads one picture and puts it into a placeholder image that others may already hold.
 * startStream asks urlFor for the address and sets the loader going; on completion
 * finishStreamImage decodes the bytes, fills the image and raises finishedStreaming, by which the
 * queue knows it can let the stream go.
 */
#include "qor/resource/ResourceStream.h"

#include "core/Trace.h"
#include "platform/BitmapData.h"
#include "platform/Event.h"
#include "qor/Config.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/FilePackage.h"
#include "qor/resource/ResourceStreaming.h"

namespace qor::resource {

std::string ResourceStream::urlFor(const std::string& path) {
    std::string full = FilePackage::getFullPath(path);
    if (full.empty()) full = path;
    static const std::string marker = "library\\";
    std::string relative = full;
    if (auto at = full.find(marker); at != std::string::npos) {
        const auto from = at + marker.size();
        const auto next = full.find(marker, from);
        relative = full.substr(from, next == std::string::npos ? std::string::npos : next - from);
    }
    for (char& c : relative)
        if (c == '\\') c = '/';
    if (ResourceStreaming::local) return "../library/" + relative;
    return Config::serverUrl + Config::staticDirectory + "library/" + relative;
}

void ResourceStream::startStream() {
    // The loader doubles as the mark of a started stream, since the queue may call this again on
    // every update.
    if (stream) return;
    stream = platform::URLLoader::create();
    stream->dataFormat = platform::URLLoader::DataFormat::BINARY;
    // The listeners live in the loader that this object owns, so a shared pointer in them would be
    // a cycle that keeps both alive.
    std::weak_ptr<ResourceStream> weak = self<ResourceStream>();
    stream->addEventListener(platform::Event::COMPLETE, [weak](const platform::Event&) {
        if (auto s = weak.lock()) s->finishStreamImage();
    });
    stream->addEventListener(platform::Event::IO_ERROR, [weak](const platform::Event&) {
        if (auto s = weak.lock()) s->doNothing();
    });
    stream->load(platform::URLRequest(urlFor(path)));
}

// A failed download does nothing: the stream keeps its loader, never finishes and is not tried again.
void ResourceStream::doNothing() {}

void ResourceStream::stopListening() {
    stream->removeEventListeners(platform::Event::COMPLETE);
    stream->removeEventListeners(platform::Event::IO_ERROR);
}

void ResourceStream::finishStreamImage() {
    stopListening();
    auto bitmap = platform::BitmapData::loadFromBytes(stream->takeBytes()->bytes());
    if (!bitmap) {  // not a picture: like a failed download, it stays streaming
        CORE_TRACE("streamed picture does not decode: " + path);
        return;
    }
    image->streaming = false;
    image->native = bitmap;
    finishedStreaming = true;
}

CORE_REGISTER(ResourceStream) {
    b.field("image", &ResourceStream::image);
    b.field("path", &ResourceStream::path);
    b.field("finishedStreaming", &ResourceStream::finishedStreaming);
}

}  // namespace qor::resource
