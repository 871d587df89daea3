#pragma once
// The engine's small store of named text values that lasts between runs, on the platform's
// local shared object ("<name>.shared.json" in the save folder). Account keys and split-test
// values live here; the game itself does not call it.

#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::livestore {

class NativeStore : public core::Object {
public:
    CORE_CLASS(NativeStore, "qor.livestore.NativeStore", core::Object)

    // One value per key, in order; "" for a key that holds nothing.
    static std::vector<std::string> getValues(const std::vector<std::string>& keys);
    // Stores the values position by position and writes the store; false when the write failed.
    static bool setValues(const std::vector<std::string>& keys, const std::vector<std::string>& values);
    // The JSON object stored under the key, or null when there is none or it does not decode.
    static core::Dynamic loadObject(const std::string& key);

    // The store's name: the game's short name.
    static void setName(std::string name);
    static const std::string& name();
    static void reset();  // for tests
};

}  // namespace qor::livestore
