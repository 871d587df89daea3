// Feeds arbitrary bytes to the resource-package reader, as they are and compressed. A
// package that is not one, or whose table does not fit its bytes, must end in a
// PackageError; nothing may read past the end of the bytes.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzTarget.h"
#include "core/Trace.h"
#include "platform/ByteArray.h"
#include "qor/resource/FilePackage.h"

namespace {

void read(platform::ByteArray bytes) {
    auto package = std::make_shared<qor::resource::FilePackage>();
    package->packageUrl = "fuzz.pak";
    try {
        package->loadFromByteArray(bytes);
    } catch (const qor::resource::PackageError&) {
    }
    if (package->loadedBlocks.size() > static_cast<std::size_t>(package->fileCount < 0 ? 0 : package->fileCount))
        std::abort();
    for (const auto& [key, entry] : package->loadedBlocks) {
        if (entry->size < 0) std::abort();
        package->_getFile(key);
    }
}

}  // namespace

VELLUMAR_FUZZ_TARGET(fuzz_package) {
    static const bool quiet = (core::setTraceHook(core::noTrace), true);
    (void)quiet;
    std::vector<std::uint8_t> bytes(data, data + size);
    // Most inputs should reach the table: put the magic in front of those that lack it.
    if (size > 0 && (data[0] & 1)) {
        const std::uint8_t magic[] = {0x80, 0x00, 0x06, 0xC8};
        bytes.insert(bytes.begin(), magic, magic + 4);
    }
    read(platform::ByteArray(bytes));
    if (size > 0 && (data[0] & 2)) {
        platform::ByteArray packed(bytes);
        packed.compress();
        read(packed);
    }
    return 0;
}
