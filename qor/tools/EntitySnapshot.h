#pragma once
// How a group of entities looks at one moment, entity by entity (position, rotation,
// scale, image and handle), with the group's bounding box. The group can be rebuilt as
// children of an entity scaled to a width, or in place in the scene, blended with a
// second snapshot. Saved by its field list: the images go by name.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "qor/flash/display/Image.h"

namespace qor::game {
class Entity;
}

namespace qor::tools {

class EntitySnapshot : public core::Object {
public:
    CORE_CLASS(EntitySnapshot, "qor.tools.EntitySnapshot", core::Object)

    using EntityList = std::vector<std::shared_ptr<game::Entity>>;

    static std::shared_ptr<EntitySnapshot> create() { return std::make_shared<EntitySnapshot>(); }

    std::vector<double> x, y, rotation, scaleX, scaleY;
    std::vector<std::shared_ptr<flash::display::Image>> image;
    std::vector<std::string> imageNames;
    std::vector<double> handleX, handleY;
    double left = 0, right = 0, top = 0, bottom = 0;

    static std::vector<std::string> _fields;
    static void reset();  // the saved field list back to its start (for tests)
    // The static list itself, which the game may change at run time.
    const std::vector<std::string>& getFields() const override { return _fields; }

    virtual void add(const game::Entity& entity);
    // New children of the parent, the box's centre on the parent, scaled to the width. A
    // box without width (an empty or a restored snapshot) keeps the recorded scale.
    virtual EntityList recreate(game::Entity& parent, double width);
    // New entities at the recorded places, each value weight · this + (1 − weight) · other;
    // entries the other snapshot lacks take this snapshot's values.
    virtual EntityList recreateGlobally(const std::shared_ptr<EntitySnapshot>& other = nullptr, double weight = 0);
};

}  // namespace qor::tools
