// Feeds arbitrary bytes to the record-file reader and reads every key of every record.
// Each input byte lands in at most one name, key or value.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "qor/tools/ConfigFile.h"

VELLUMAR_FUZZ_TARGET(fuzz_records) {
    auto bytes = std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>(data, data + size));
    auto file = qor::tools::ConfigFile::create(bytes);
    std::size_t total = 0;
    for (const auto& record : file->getHash())
        for (const auto& [key, value] : *record) total += (key == "name" ? 0 : key.size()) + value.str().size();
    if (total > size) {
        std::fprintf(stderr, "records hold %zu bytes of a %zu-byte file\n", total, size);
        std::abort();
    }
    return 0;
}
