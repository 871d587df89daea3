// Feeds arbitrary text to the reader of the small stores kept in the save folder
// ("<name>.shared.json"). Text that is not one flat object of text values must be refused
// with a reason; a store that is read must write out as text that reads back the same.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "FuzzTarget.h"
#include "platform/SharedObject.h"

VELLUMAR_FUZZ_TARGET(fuzz_shared_object) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> values;
    std::string error;
    if (!platform::SharedObject::decode(text, values, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::map<std::string, std::string> again;
    if (!platform::SharedObject::decode(platform::SharedObject::encode(values), again, error) || again != values) {
        std::fprintf(stderr, "a store read from %zu bytes does not read back the same: %s\n", size, error.c_str());
        std::abort();
    }
    return 0;
}
