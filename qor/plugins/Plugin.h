#pragma once
// A behaviour attached to one entity and stepped by the entity's update, before its own
// step, in the order attached. While the scene is soft-paused only plugins that ignore the
// pause run. The plugin refers to its entity weakly: the entity owns its plugins.

#include <memory>

#include "core/Object.h"

namespace qor::game {
class Entity;
}

namespace qor::plugins {

class Plugin : public core::Object {
public:
    CORE_CLASS(Plugin, "qor.plugins.Plugin", core::Object)

    std::weak_ptr<game::Entity> parent;
    bool removeWhenDone = false;
    bool ignoreSoftPause = false;

    virtual void update() {}
    virtual void reverse() {}
    // A new plugin of the same class, with its defaults and no entity.
    virtual std::shared_ptr<Plugin> cloneThis() const;
    // The entity was removed.
    virtual void removed() {}

protected:
    std::shared_ptr<game::Entity> entity() const { return parent.lock(); }
};

}  // namespace qor::plugins
