/*
 * Downloads resource packages, reads their file tables and answers lookups by file name. load
 * returns a listed package or starts a new one; the loader's events later call loadComplete, which
 * parses through loadFromByteArray and readRecord, or loadFailed. The parser reports bad input by
 * throwing PackageError, which loadComplete turns into text, so the outcome is read from loading
 * and error. The static lookups go through loadedPackages in load order and the first match wins.
 */
#include "qor/resource/FilePackage.h"

#include "core/Number.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "platform/Event.h"
#include "qor/resource/Resources.h"

namespace qor::resource {

namespace {

// Four 32-bit numbers. readRecord checks for them together with the name, so its reads after that
// need no check of their own.
constexpr std::size_t RECORD_NUMBERS = 16;  // offset, size, width, height

// The stored name is one character per byte (codes 0 to 255); our text is UTF-8.
std::string latin1ToUtf8(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t count) {
    std::string out;
    out.reserve(count);
    for (std::size_t i = from; i < from + count; ++i) {
        const std::uint8_t b = bytes[i];
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            // Codes from 0x80 up take two bytes: 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

// The first four bytes as a little-endian i32; missing bytes count as 0.
std::int32_t leadingInt(const platform::ByteArray& bytes) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.length(); ++i) v |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return static_cast<std::int32_t>(v);
}

[[noreturn]] void wrongType(std::int32_t got) {
    throw PackageError("Incorrect file type. Got " + core::intToText(got));
}

}  // namespace

std::vector<std::shared_ptr<FilePackage>> FilePackage::loadedPackages;
std::shared_ptr<platform::URLLoader> FilePackage::curLoader;

std::shared_ptr<platform::ByteArray> FilePackage::getFile(const std::string& name) {
    return platform::ByteArray::readFile(name);
}

std::string FilePackage::readFileAsString(const std::string& name) {
    auto bytes = getFile(name);
    return bytes ? bytes->toString() : std::string();
}

void FilePackage::loadFromUrl(const std::string& url) {
    packageUrl = url;
    loader = platform::URLLoader::create();
    loader->dataFormat = platform::URLLoader::DataFormat::BINARY;
    // The package owns the loader and the loader holds these callbacks, so a strong pointer here
    // would keep both alive in a cycle.
    std::weak_ptr<FilePackage> weak = self<FilePackage>();
    loader->addEventListener(platform::Event::COMPLETE, [weak](const platform::Event&) {
        if (auto package = weak.lock()) package->loadComplete();
    });
    // A download that fails ends the wait instead of leaving the package loading for ever.
    loader->addEventListener(platform::Event::IO_ERROR, [weak](const platform::Event& e) {
        if (auto package = weak.lock()) package->loadFailed(e.text);
    });
    // The state is set before load is called, so an event raised during that call is not
    // overwritten afterwards.
    loading = true;
    error.clear();
    curLoader = loader;
    loader->load(platform::URLRequest(url));
}

void FilePackage::loadFailed(const std::string& why) {
    CORE_TRACE("error loading package: " + packageUrl + " (" + why + ")");
    error = why.empty() ? "cannot load " + packageUrl : why;
    loading = false;
    if (loader) loader->removeEventListeners(platform::Event::COMPLETE);
    if (loader) loader->removeEventListeners(platform::Event::IO_ERROR);
    loader = nullptr;
}

void FilePackage::loadComplete() {
    loading = false;
    auto finished = loader;
    if (finished) {
        // What arrived must read as a package; an empty reply does not.
        try {
            loadFromByteArray(*finished->takeBytes());
        } catch (const PackageError& e) {
            CORE_TRACE("broken package: " + packageUrl + " (" + e.what() + ")");
            error = e.what();
        }
        finished->removeEventListeners(platform::Event::COMPLETE);
        finished->removeEventListeners(platform::Event::IO_ERROR);
    }
    loader = nullptr;
    // This runs after a broken package too, with the records read before the error.
    Resources::preparePackForUse(*this);
}

void FilePackage::corrupt() const { throw PackageError("Corrupt file: " + packageUrl); }

void FilePackage::loadFromByteArray(platform::ByteArray& bytes) {
    bytes.setEndian(platform::ByteArray::Endian::Little);
    bytes.setPosition(0);
    // A package may arrive plain or compressed: the plain form starts with MAGIC, and anything
    // else gets one attempt at unpacking.
    if (bytes.length() < 4 || bytes.readUnsignedInt() != MAGIC) {
        // Kept for the error text, since uncompress replaces the content.
        const std::int32_t first = leadingInt(bytes);
        try {
            bytes.uncompress();
        } catch (const platform::CompressionError&) {
            wrongType(first);
        }
        if (bytes.length() < 4 || bytes.readUnsignedInt() != MAGIC) wrongType(leadingInt(bytes));
    }
    if (bytes.bytesAvailable() < 5) corrupt();
    packVersion = bytes.readUnsignedByte();
    fileCount = bytes.readInt();
    if (fileCount < 0) corrupt();
    // The count is not compared with the length; one that is too large runs into the length checks
    // of readRecord, which throws.
    for (int i = 0; i < fileCount; ++i) readRecord(bytes);
}

void FilePackage::readRecord(platform::ByteArray& bytes) {
    if (bytes.bytesAvailable() < 4) corrupt();
    const std::int32_t nameLength = bytes.readInt();
    // The sign is tested first, as a negative length would turn into a huge unsigned one. A name
    // of 10 bytes needs 26 bytes left.
    if (nameLength < 0 || static_cast<std::size_t>(nameLength) + RECORD_NUMBERS > bytes.bytesAvailable()) corrupt();
    const std::string name = latin1ToUtf8(bytes.bytes(), bytes.position(), static_cast<std::size_t>(nameLength));
    bytes.setPosition(bytes.position() + static_cast<std::size_t>(nameLength));
    const auto slash = name.rfind('\\');
    const std::string key = slash == std::string::npos ? name : name.substr(slash + 1);

    const std::int32_t offset = bytes.readInt();
    const std::int32_t size = bytes.readInt();
    const std::int32_t width = bytes.readInt();
    const std::int32_t height = bytes.readInt();
    extraData[key] = Extra{{"width", width}, {"height", height}};
    fullPath[key] = name;
    // An empty file returns before the range check, so its offset is not examined, and it replaces
    // an earlier entry under the key.
    if (size == 0) {
        loadedBlocks[key] = FileEntry::create(nullptr, 0);
        return;
    }
    // Added in 64 bits: an offset and a size of 2000000000 each give 4000000000, which would
    // overflow 32 bits and could slip past the test.
    const std::int64_t end = static_cast<std::int64_t>(offset) + size;
    if (offset < 0 || size < 0 || end > static_cast<std::int64_t>(bytes.length())) corrupt();
    // A second file under the same key leaves the key empty.
    loadedBlocks[key] = loadedBlocks.count(key) ? FileEntry::create(nullptr, 0)
                                                : FileEntry::create(std::make_shared<platform::ByteArray>(), size);
}

// _getFile then returns null for the key, while its full path and extra data stay known.
void FilePackage::releaseFile(const std::string& key) { loadedBlocks.erase(key); }

// Null means an unknown key, and a fresh empty array an entry without bytes. Otherwise callers
// share one array, so rewinding it here affects anyone still reading it.
std::shared_ptr<platform::ByteArray> FilePackage::_getFile(const std::string& key) {
    auto it = loadedBlocks.find(key);
    if (it == loadedBlocks.end()) return nullptr;
    if (!it->second->data) return std::make_shared<platform::ByteArray>();
    it->second->data->setPosition(0);
    return it->second->data;
}

// A package already listed is returned in whatever state it is in, loading or failed, without a
// new download.
std::shared_ptr<FilePackage> FilePackage::load(const std::string& url) {
    for (const auto& package : loadedPackages)
        if (package->packageUrl == url) return package;
    auto package = std::make_shared<FilePackage>();
    if (url.rfind("res://", 0) == 0) package->packageUrl = url;  // known by its address, never filled
    else package->loadFromUrl(url);
    loadedPackages.push_back(package);
    return package;
}

std::shared_ptr<FilePackage> FilePackage::loadFromResource(const std::string&) { return nullptr; }

std::string FilePackage::getFullPath(const std::string& key) {
    for (const auto& package : loadedPackages) {
        auto it = package->fullPath.find(key);
        if (it != package->fullPath.end()) return it->second;
    }
    return "";
}

FilePackage::Extra FilePackage::getExtraData(const std::string& key) {
    for (const auto& package : loadedPackages) {
        auto it = package->extraData.find(key);
        if (it != package->extraData.end()) return it->second;
    }
    return {};
}

void FilePackage::reset() {
    // Downloads still under way are closed before their packages are dropped; a finished one has a
    // null loader.
    for (const auto& package : loadedPackages)
        if (package->loader) package->loader->close();
    loadedPackages.clear();
    curLoader = nullptr;
}
CORE_RESET(FilePackage::reset);

CORE_REGISTER(FilePackage) {
    b.field("packageUrl", &FilePackage::packageUrl);
    b.field("packVersion", &FilePackage::packVersion);
    b.field("fileCount", &FilePackage::fileCount);
    b.field("loading", &FilePackage::loading);
    b.field("error", &FilePackage::error);
    b.field("fullPath", &FilePackage::fullPath);
    b.field("extraData", &FilePackage::extraData);
}

}  // namespace qor::resource
