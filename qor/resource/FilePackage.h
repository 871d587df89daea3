#pragma once
// Files by name for the whole engine and game: every data file is a loose file read whole
// (record and tree files, sprite-sheet tables, font tables).
//
// The same class reads the web build's resource packages: one little-endian file whose
// table lists many files by name, size and picture size. The table is all we read; the
// pictures it lists are streamed one by one afterwards (ResourceStreaming).

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Object.h"
#include "platform/ByteArray.h"
#include "platform/URLLoader.h"
#include "qor/resource/FileEntry.h"

namespace qor::resource {

// A package that is not one, or whose table does not fit its bytes.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FilePackage : public core::Object {
public:
    CORE_CLASS(FilePackage, "qor.resource.FilePackage", core::Object)

    static constexpr std::uint32_t MAGIC = 0xC8060080u;  // bytes 80 00 06 C8

    // The whole file of that name (position 0), or null when it cannot be read. Each call
    // reads the file again; nothing is cached.
    static std::shared_ptr<platform::ByteArray> getFile(const std::string& name);
    // The file's bytes as UTF-8 text; "" for a missing file as for an empty one.
    static std::string readFileAsString(const std::string& name);

    using Extra = std::map<std::string, int>;  // "width" and "height"

    std::string packageUrl;
    int packVersion = 0;
    int fileCount = 0;
    std::map<std::string, std::shared_ptr<FileEntry>> loadedBlocks;
    std::shared_ptr<platform::URLLoader> loader;
    bool loading = false;
    // Why the package is unusable: the download failed, or what arrived is not a package.
    // Empty while all is well; set when loading ends that way.
    std::string error;
    std::map<std::string, std::string> fullPath;
    std::map<std::string, Extra> extraData;

    // Starts the download; the table fills when it completes. A download that fails, or
    // whose bytes do not read as a package, ends the loading with `error` set.
    virtual void loadFromUrl(const std::string& url);
    // Reads a whole package (or one zlib-compressed as a whole). Throws PackageError with
    // "Incorrect file type. Got <n>" or "Corrupt file: <url>"; the records read before a
    // bad one stay.
    virtual void loadFromByteArray(platform::ByteArray& bytes);
    virtual void loadComplete();
    virtual void releaseFile(const std::string& key);
    // The entry's bytes rewound (an empty array for an entry without bytes), or null.
    virtual std::shared_ptr<platform::ByteArray> _getFile(const std::string& key);

    // The package of that address, made and started on the first call. "res://" packages
    // are registered but never filled.
    static std::shared_ptr<FilePackage> load(const std::string& url);
    static std::shared_ptr<FilePackage> loadFromResource(const std::string& name);  // none built in
    // From the first loaded package that knows the key; "" and an empty map otherwise.
    static std::string getFullPath(const std::string& key);
    static Extra getExtraData(const std::string& key);

    static std::vector<std::shared_ptr<FilePackage>> loadedPackages;
    static std::shared_ptr<platform::URLLoader> curLoader;
    static void reset();  // for tests

private:
    void readRecord(platform::ByteArray& bytes);
    [[noreturn]] void corrupt() const;
    void loadFailed(const std::string& why);
};

}  // namespace qor::resource
