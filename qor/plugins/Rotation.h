#pragma once
// A steadily growing angle applied through the image utility's rotation (loading icons).
// That operation hands the image back as it is, so the entity keeps the image it had at
// the plugin's first step.

#include <memory>

#include "qor/plugins/Plugin.h"

namespace qor::flash::display {
class Image;
}

namespace qor::plugins {

class Rotation : public Plugin {
public:
    CORE_CLASS(Rotation, "qor.plugins.Rotation", Plugin)

    static std::shared_ptr<Rotation> create() { return std::make_shared<Rotation>(); }

    double speed = 1;
    double rotation = 0;
    bool clockwise = true;
    std::shared_ptr<flash::display::Image> parentImage;

    void update() override;
};

}  // namespace qor::plugins
