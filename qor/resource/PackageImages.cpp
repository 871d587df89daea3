/*
 * Turns the pictures a package lists into placeholder images and reports whether one of them still
 * measures 1 by 1. preparePackForUse keeps each placeholder in the shared map and hands the same
 * object to the streaming queue, so a picture that arrives later appears in the map without
 * another step. It needs the package's table to have been read; loading then only looks at the
 * map.
 */
#include "qor/resource/PackageImages.h"

#include <vector>

#include "qor/flash/display/Image.h"
#include "qor/resource/FilePackage.h"
#include "qor/resource/ResourceStreaming.h"

namespace qor::resource {

std::map<std::string, std::shared_ptr<flash::display::Image>> PackageImages::images;

namespace {

bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

int extraValue(const FilePackage::Extra& extra, const char* key) {
    auto it = extra.find(key);
    return it == extra.end() ? 0 : it->second;
}

}  // namespace

void PackageImages::preparePackForUse(FilePackage& pack) {
    // The names are collected first because releaseFile drops entries from loadedBlocks, which
    // would upset a walk over that same map.
    std::vector<std::string> names;
    for (const auto& [name, entry] : pack.loadedBlocks)
        if (endsWith(name, ".png") || endsWith(name, ".jpg")) names.push_back(name);
    for (const auto& name : names) {
        auto bytes = pack._getFile(name);
        if (bytes && bytes->length() == 0) {
            const auto extra = FilePackage::getExtraData(name);
            auto image = flash::display::Image::create();  // no bitmap until streamed
            image->_width = extraValue(extra, "width");
            image->_height = extraValue(extra, "height");
            image->id = name;
            images[name] = image;
            ResourceStreaming::registerImage(name, image);
        }
        pack.releaseFile(name);
    }
}

bool PackageImages::loading(bool skipStreaming) {
    for (const auto& [name, image] : images) {
        if (image->getWidth() != 1 || image->getHeight() != 1) continue;
        if (skipStreaming && image->streaming) continue;
        return true;
    }
    return false;
}

CORE_REGISTER(PackageImages) {}

}  // namespace qor::resource
