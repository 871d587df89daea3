#pragma once
// A data folder of one test's own: a fresh temporary folder that the platform reads as its
// data and save folders while the object lives, so the game's loaders read the files the
// test writes. Both folders are put back, and the files removed, afterwards.

#include <string>
#include <vector>

namespace support {

class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    void write(const std::string& name, const std::string& text) const;
    // A sprite sheet naming these frames (each 2 by 2), loaded as the only sheet of the
    // game, so that picture lookups find exactly these names.
    void sheet(const std::vector<std::string>& frames) const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace support
