/*
 * The deep copy is a single round trip: the value becomes JSON text and only that text is read
 * back, so the copy shares no object with its source.
 */
#include "qor/tools/Reflection.h"

#include "qor/json/JSON.h"

namespace qor::tools {

core::Dynamic Reflection::copy(const core::Dynamic& value) { return json::JSON::decode(json::JSON::encode(value)); }

core::Dynamic Reflection::encode(const core::Dynamic&) { return {}; }
core::Dynamic Reflection::decode(const core::Dynamic&) { return {}; }

CORE_REGISTER(Reflection) {
    b.method("copy", &Reflection::copy);
    b.method("encode", &Reflection::encode);
    b.method("decode", &Reflection::decode);
}

}  // namespace qor::tools
