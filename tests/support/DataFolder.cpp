/*
 * Gives a test a temporary folder that serves as both data and save folder: the constructor makes
 * it and points the platform there, the writers fill it, and the destructor undoes both.
 */
#include "support/DataFolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace support {

namespace fs = std::filesystem;

DataFolder::DataFolder() {
    static int made = 0;
    // The process id and the counter keep apart the folders of parallel runs and of several
    // objects in one run.
    const fs::path root =
        fs::temp_directory_path() / ("vellumar-data-" + std::to_string(getpid()) + "-" + std::to_string(made++));
    fs::remove_all(root);
    fs::create_directories(root);
    path_ = root.string();
    platform::Files::setDataDir(path_);
    platform::Files::setSaveDir(path_);
}

DataFolder::~DataFolder() {
    platform::Files::reset();
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void DataFolder::write(const std::string& name, const std::string& text) const {
    std::ofstream(fs::path(path_) / name, std::ios::binary) << text;
}

void DataFolder::sheet(const std::vector<std::string>& frames) const {
    std::string table = R"({"frames":{)";
    for (std::size_t i = 0; i < frames.size(); ++i)
        table += (i ? "," : "") + ("\"" + frames[i] + "\":{\"frame\":{\"x\":0,\"y\":0,\"w\":2,\"h\":2}}");
    write("testsheet.json", table + "}}");
    qor::resource::SpriteSheetCollection::createWith({"testsheet"});
}

}  // namespace support
