#pragma once
// Pictures by name. Every picture of the game is a frame of a sprite sheet, so a lookup is
// answered from the sprite-sheet collection and never reads a file. A name may carry a
// folder path written with backslashes; only the text after the last one counts.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::flash::display {
class Image;
}

namespace qor::resource {

class Resources : public core::Object {
public:
    CORE_CLASS(Resources, "qor.resource.Resources", core::Object)

    // The frame of that name, or null; a found image takes the short name as its id.
    static std::shared_ptr<flash::display::Image> getImage(const std::string& name, bool unused = false);
    // The numbered frames name0000, name0001, ... (digits before the first "."), up to the
    // first missing index from 1 on; null when there is none.
    static std::shared_ptr<std::vector<std::shared_ptr<flash::display::Image>>> getImageArray(const std::string& name);
    // Reports a picture that failed to load, once per name.
    static void loadProblem(const std::string& name);

    static std::shared_ptr<std::map<std::string, std::string>> problems;
    static void reset() { problems = nullptr; }  // for tests
};

}  // namespace qor::resource
