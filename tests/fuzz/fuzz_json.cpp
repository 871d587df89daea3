// Feeds arbitrary text to the JSON reader (strict or lenient, chosen by the first byte).
// Malformed text must end in a JSONParseError, never a crash; and whatever it reads must
// write out as text that reads back without an error, as a saved game must.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "core/Trace.h"
#include "qor/json/JSON.h"
#include "qor/json/JSONDecoder.h"
#include "qor/json/JSONParseError.h"

VELLUMAR_FUZZ_TARGET(fuzz_json) {
    static const bool quiet = (core::setTraceHook(core::noTrace), true);
    (void)quiet;
    if (size == 0) return 0;
    const bool strict = data[0] & 1;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    try {
        qor::json::JSONDecoder::create(text, strict);  // any value at the top, not only objects
    } catch (const qor::json::JSONParseError&) {
    }

    core::Dynamic value;
    try {
        value = qor::json::JSON::decode(text, strict);
    } catch (const qor::json::JSONParseError&) {
        return 0;
    }
    for (const std::string& saved : {qor::json::JSON::encode(value), qor::json::JSON::encodeAndCompress(value)}) {
        try {
            qor::json::JSON::decode(saved);
        } catch (const qor::json::JSONParseError& e) {
            std::fprintf(stderr, "written text does not read back: %s\n", e.what());
            std::abort();
        }
    }
    return 0;
}
