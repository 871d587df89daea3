#include "qor/resource/Resources.h"

#include <cstdio>

#include "core/Trace.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace qor::resource {

std::shared_ptr<std::map<std::string, std::string>> Resources::problems;

namespace {
std::string shortName(const std::string& name) {
    const auto slash = name.rfind('\\');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}
}  // namespace

std::shared_ptr<flash::display::Image> Resources::getImage(const std::string& name, bool) {
    const std::string key = shortName(name);
    auto image = SpriteSheetCollection::getImage(key);
    if (image) image->id = key;
    return image;
}

std::shared_ptr<std::vector<std::shared_ptr<flash::display::Image>>> Resources::getImageArray(const std::string& name) {
    const std::string key = shortName(name);
    auto frames = std::make_shared<std::vector<std::shared_ptr<flash::display::Image>>>();
    // No "." puts the digits before the last character, as the search for it gives -1.
    const auto dot = key.find('.');
    const std::size_t cut = dot == std::string::npos ? (key.empty() ? 0 : key.size() - 1) : dot;
    std::shared_ptr<flash::display::Image> image;
    char digits[16];
    for (int i = 0; image || i <= 1; ++i) {
        std::snprintf(digits, sizeof digits, "%04d", i);
        image = getImage(key.substr(0, cut) + digits + key.substr(cut), true);
        if (image) frames->push_back(image);
    }
    if (frames->empty()) return nullptr;
    return frames;
}

void Resources::loadProblem(const std::string& name) {
    if (!problems) problems = std::make_shared<std::map<std::string, std::string>>();
    if (problems->count(name)) return;
    CORE_TRACE("problem loading image: " + name);
    (*problems)[name] = name;
}

CORE_REGISTER(Resources) {
    b.method("getImage", [](Resources&, const std::vector<core::Dynamic>& a) {
        return core::Dynamic(Resources::getImage(a.empty() ? std::string() : a[0].toString()));
    });
}

}  // namespace qor::resource
