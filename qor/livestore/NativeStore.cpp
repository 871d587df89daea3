#include "qor/livestore/NativeStore.h"

#include <stdexcept>

#include "qor/json/JSON.h"

namespace qor::livestore {

// Reads nothing: nothing is ever stored here (see setValues), so every key has no value.
std::vector<std::string> NativeStore::getValues(const std::vector<std::string>&) { return {}; }

// Stores nothing: the account service would leave its password here in clear text.
void NativeStore::setValues(const std::vector<std::string>&, const std::vector<std::string>&) {}

core::Dynamic NativeStore::loadObject(const std::string& key) { return loadObjectFrom(getValues({key})); }

core::Dynamic NativeStore::loadObjectFrom(const std::vector<std::string>& values) {
    if (values.empty() || values[0].empty()) return {};
    try {
        return json::JSON::decode(values[0]);
    } catch (const std::exception&) {
        return {};  // a damaged stored value reads as nothing
    }
}

CORE_REGISTER(NativeStore) {}

}  // namespace qor::livestore
