/*
 * Copies the configured editor user into the shared name and key, and empties both again on a
 * reset.
 */
#include "qor/templates/LoggedIn.h"

#include "core/StaticReset.h"
#include "qor/Config.h"

namespace qor::templates {

void LoggedIn::initialise() {
    name = Config::editorLoginName;
    key = Config::editorLoginKey;
}

void LoggedIn::reset() {
    name.clear();
    key.clear();
}
CORE_RESET(LoggedIn::reset);

CORE_REGISTER(LoggedIn) {}

}  // namespace qor::templates
