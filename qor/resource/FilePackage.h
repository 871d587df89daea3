#pragma once
// Files by name for the whole engine and game: every data file is a loose file read whole
// (record and tree files, sprite-sheet tables, font tables). The reader of resource
// packages belongs to this class as well.

#include <memory>
#include <string>

#include "core/Object.h"
#include "platform/ByteArray.h"

namespace qor::resource {

class FilePackage : public core::Object {
public:
    CORE_CLASS(FilePackage, "qor.resource.FilePackage", core::Object)

    // The whole file of that name (position 0), or null when it cannot be read. Each call
    // reads the file again; nothing is cached.
    static std::shared_ptr<platform::ByteArray> getFile(const std::string& name);
    // The file's bytes as UTF-8 text; "" for a missing file as for an empty one.
    static std::string readFileAsString(const std::string& name);
};

}  // namespace qor::resource
