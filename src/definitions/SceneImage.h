#pragma once
// One picture placed in a record data file: a group of numbered keys of one record
// ("image" n, "pos" n, "scale" n, "additive" n, "xflip" n, "yflip" n). The space maps keep
// their decorative images as scene images and turn them into entities when a map is shown;
// the template loaders use one to read a template's picture.

#include <memory>
#include <string>

#include "core/Object.h"

namespace qor::flash::display {
class Image;
}
namespace qor::game {
class Entity;
}

namespace definitions {

class SceneImage : public core::Object {
public:
    // Registered as "base.SceneImage", its name before it moved here: JSON naming it reads back as
    // this class (docs/architecture.md, names registered under another package).
    CORE_CLASS(SceneImage, "base.SceneImage", core::Object)

    std::string imName;  // as written, folder path included
    std::shared_ptr<qor::flash::display::Image> im;
    double x = 0;
    double y = 0;
    bool additive = false;
    double sx = 1;  // negative when mirrored
    double sy = 1;

    // A new entity showing the picture, in the scene being built; a frame name (one holding
    // "00") is animated through its numbered frames when they exist.
    virtual std::shared_ptr<qor::game::Entity> createEntity();
    // Reads the keys of picture number index + 1; without its "image" key nothing changes.
    // A flag key counts by its presence alone, whatever its value.
    virtual void applyHash(const core::DynMap& record, int index);
};

}  // namespace definitions
