#include "qor/livestore/NativeStore.h"

#include <stdexcept>

#include "core/Trace.h"
#include "platform/SharedObject.h"
#include "qor/json/JSON.h"

namespace qor::livestore {

namespace {
constexpr const char* kDefaultName = "vellumar";
std::string& storeName() {
    static std::string n = kDefaultName;
    return n;
}
}  // namespace

void NativeStore::setName(std::string n) { storeName() = std::move(n); }
const std::string& NativeStore::name() { return storeName(); }
void NativeStore::reset() { storeName() = kDefaultName; }

std::vector<std::string> NativeStore::getValues(const std::vector<std::string>& keys) {
    auto store = platform::SharedObject::getLocal(name(), "/");
    std::vector<std::string> out;
    out.reserve(keys.size());
    for (const auto& key : keys) {
        auto it = store->data.find(key);
        out.push_back(it == store->data.end() ? std::string() : it->second);
    }
    return out;
}

bool NativeStore::setValues(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    auto store = platform::SharedObject::getLocal(name(), "/");
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) store->data[keys[i]] = values[i];
    if (store->flush()) return true;
    CORE_TRACE("could not write the local store " + store->fileName());
    return false;
}

core::Dynamic NativeStore::loadObject(const std::string& key) {
    std::vector<std::string> values = getValues({key});
    if (values.empty() || values[0].empty()) return {};
    try {
        return json::JSON::decode(values[0]);
    } catch (const std::exception&) {
        return {};  // a damaged stored value reads as nothing
    }
}

CORE_REGISTER(NativeStore) {}

}  // namespace qor::livestore
