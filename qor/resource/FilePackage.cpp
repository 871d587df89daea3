#include "qor/resource/FilePackage.h"

namespace qor::resource {

std::shared_ptr<platform::ByteArray> FilePackage::getFile(const std::string& name) {
    return platform::ByteArray::readFile(name);
}

std::string FilePackage::readFileAsString(const std::string& name) {
    auto bytes = getFile(name);
    return bytes ? bytes->toString() : std::string();
}

CORE_REGISTER(FilePackage) {}

}  // namespace qor::resource
