/*
 * Answers picture lookups by name from the sprite sheets and, separately, keeps placeholders for
 * pictures listed in packages. getImage strips the folder and asks the collection; getImageArray
 * calls it as a probe for each numbered name, so the miss that ends a sequence is not reported as
 * a missing picture. The images map is filled by preparePackForUse and read by loading, not by the
 * lookups.
 */
#include "qor/resource/Resources.h"

#include <cstdio>

#include "core/StaticReset.h"
#include "core/Trace.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/FilePackage.h"
#include "qor/resource/ResourceStreaming.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace qor::resource {

std::shared_ptr<std::map<std::string, std::string>> Resources::problems;
std::map<std::string, std::shared_ptr<flash::display::Image>> Resources::images;

namespace {

// The result points into the caller's text and is valid only as long as that is; "ui\icons\ok.png"
// gives "ok.png".
std::string_view shortName(std::string_view name) {
    const auto slash = name.rfind('\\');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

int extraValue(const FilePackage::Extra& extra, const char* key) {
    auto it = extra.find(key);
    return it == extra.end() ? 0 : it->second;
}

}  // namespace

// The name is looked at where it lies; the id's own text is overwritten in place, so a
// lookup allocates nothing once an image has carried a name this long.
std::shared_ptr<flash::display::Image> Resources::getImage(std::string_view name, bool probe) {
    const std::string_view key = shortName(name);
    auto image = SpriteSheetCollection::getImage(key);
    if (image) image->id = key;
    else if (!probe) SpriteSheetCollection::reportMissingPicture(key);
    return image;
}

std::shared_ptr<std::vector<std::shared_ptr<flash::display::Image>>> Resources::getImageArray(const std::string& name, bool probe) {
    const std::string key(shortName(name));
    auto frames = std::make_shared<std::vector<std::shared_ptr<flash::display::Image>>>();
    // No "." puts the digits before the last character, as the search for it gives -1.
    const auto dot = key.find('.');
    // "walk.png" is cut at 4, so frame 0 is "walk0000.png"; "walk" is cut at 3 and gives
    // "wal0000k".
    const std::size_t cut = dot == std::string::npos ? (key.empty() ? 0 : key.size() - 1) : dot;
    std::shared_ptr<flash::display::Image> image;
    char digits[16];
    // Indexes 0 and 1 are both tried, so a sequence may begin at either; after that the first miss
    // ends it. With only 0001 and 0002 present the result holds two frames, and its element 0 is
    // number 0001.
    for (int i = 0; image || i <= 1; ++i) {
        std::snprintf(digits, sizeof digits, "%04d", i);
        image = getImage(key.substr(0, cut) + digits + key.substr(cut), true);
        if (image) frames->push_back(image);
    }
    if (frames->empty()) {
        if (!probe) SpriteSheetCollection::reportMissingPicture(key);
        return nullptr;
    }
    return frames;
}

void Resources::loadProblem(const std::string& name) {
    if (!problems) problems = std::make_shared<std::map<std::string, std::string>>();
    if (problems->count(name)) return;
    CORE_TRACE("problem loading image: " + name);
    (*problems)[name] = name;
}

void Resources::preparePackForUse(FilePackage& pack) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : pack.loadedBlocks)
        if (name.ends_with(".png") || name.ends_with(".jpg")) names.push_back(name);
    for (const auto& name : names) {
        auto bytes = pack._getFile(name);
        // An entry that carries bytes gets no placeholder, yet it is released below like the
        // others.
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

bool Resources::loading(bool skipStreaming) {
    for (const auto& [name, image] : images) {
        if (image->getWidth() != 1 || image->getHeight() != 1) continue;
        // ResourceStream clears the flag only after a successful decode, so a picture whose
        // download failed is passed over here too.
        if (skipStreaming && image->streaming) continue;
        return true;
    }
    return false;
}

void Resources::reset() {
    problems = nullptr;
    images.clear();
}
CORE_RESET(Resources::reset);

CORE_REGISTER(Resources) {}

}  // namespace qor::resource
