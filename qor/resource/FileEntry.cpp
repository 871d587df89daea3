/*
 * Registers an entry's size, and its bytes as text built on request, empty without data.
 */
#include "qor/resource/FileEntry.h"

namespace qor::resource {

CORE_REGISTER(FileEntry) {
    b.field("size", &FileEntry::size);
    b.property(
        "data", +[](const FileEntry& e) { return e.data ? core::Dynamic(e.data->toString()) : core::Dynamic(); });
}

}  // namespace qor::resource
