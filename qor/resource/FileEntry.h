#pragma once
// One file of a resource package: its bytes (none for an empty or repeated entry) and the
// length the package table gives for it.

#include <memory>

#include "core/Object.h"
#include "platform/ByteArray.h"

namespace qor::resource {

class FileEntry : public core::Object {
public:
    CORE_CLASS(FileEntry, "qor.resource.FileEntry", core::Object)

    FileEntry() = default;
    FileEntry(std::shared_ptr<platform::ByteArray> bytes, int length) : data(std::move(bytes)), size(length) {}
    static std::shared_ptr<FileEntry> create(std::shared_ptr<platform::ByteArray> bytes, int length) {
        return std::make_shared<FileEntry>(std::move(bytes), length);
    }

    std::shared_ptr<platform::ByteArray> data;
    int size = 0;
};

}  // namespace qor::resource
