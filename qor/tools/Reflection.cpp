#include "qor/tools/Reflection.h"

#include "qor/json/JSON.h"

namespace qor::tools {

core::Dynamic Reflection::copy(const core::Dynamic& value) { return json::JSON::decode(json::JSON::encode(value)); }

core::Dynamic Reflection::encode(const core::Dynamic&) { return {}; }
core::Dynamic Reflection::decode(const core::Dynamic&) { return {}; }

CORE_REGISTER(Reflection) {
    using Args = std::vector<core::Dynamic>;
    b.method("copy", [](Reflection&, const Args& a) { return Reflection::copy(a.empty() ? core::Dynamic() : a[0]); });
    b.method("encode", [](Reflection&, const Args&) { return core::Dynamic(); });
    b.method("decode", [](Reflection&, const Args&) { return core::Dynamic(); });
}

}  // namespace qor::tools
