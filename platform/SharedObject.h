#pragma once
// A small named store of text values that lasts between runs: one JSON object of text
// keys and text values in the save folder ("<name>.shared.json").

#include <map>
#include <memory>
#include <string>

namespace platform {

class SharedObject {
public:
    // The store of that name, read from its file; an unreadable or corrupt file gives an
    // empty store (and the file is left as it is until the next flush).
    static std::shared_ptr<SharedObject> getLocal(const std::string& name, const std::string& localPath = "/");

    std::map<std::string, std::string> data;

    bool flush();  // false when the file could not be written; the old file stays whole
    void clear();  // empties the store and removes its file
    const std::string& fileName() const { return fileName_; }
    const std::string& loadError() const { return loadError_; }  // why the file was not read

    static std::string encode(const std::map<std::string, std::string>& values);
    // False (and `error` set) when the text is not one flat object of text values.
    static bool decode(const std::string& text, std::map<std::string, std::string>& out, std::string& error);

private:
    std::string fileName_;
    std::string loadError_;
};

}  // namespace platform
