#pragma once
// The engine's small store of named text values: the account service keeps its user name,
// password and guest keys there, and split tests their drawn values. This build keeps
// nothing: a read finds no values and a write stores nothing, so no account password ever
// reaches the disk in clear. The game itself does not call it.

#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::livestore {

class NativeStore : public core::Object {
public:
    CORE_CLASS(NativeStore, "qor.livestore.NativeStore", core::Object)

    // The values stored under the keys: always none (an empty list, not one "" per key).
    static std::vector<std::string> getValues(const std::vector<std::string>& keys);
    // Stores nothing.
    static void setValues(const std::vector<std::string>& keys, const std::vector<std::string>& values);
    // The JSON object stored under the key: always null, as nothing is stored.
    static core::Dynamic loadObject(const std::string& key);
    // The object the first of the values read holds as JSON text; null when there is no
    // value, when it is "" and when it does not decode.
    static core::Dynamic loadObjectFrom(const std::vector<std::string>& values);

};

}  // namespace qor::livestore
