/*
 * Clones a plugin by making a fresh object from the registry under its runtime class name; field
 * values are not copied.
 */
#include "qor/plugins/Plugin.h"

namespace qor::plugins {

std::shared_ptr<Plugin> Plugin::cloneThis() const {
    return std::dynamic_pointer_cast<Plugin>(core::Registry::make(getClass().name()));
}

CORE_REGISTER(Plugin) {
    b.field("removeWhenDone", &Plugin::removeWhenDone);
    b.field("ignoreSoftPause", &Plugin::ignoreSoftPause);
}

}  // namespace qor::plugins
