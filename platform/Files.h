#pragma once
// Whole-file reads and writes. The game names its files relative to its working folder:
// content ("items.dat", "interface.json", "data/icon.bmp") lives in the data folder, and
// the files the game writes ("save.dat" and the others) live in the save folder, which is
// searched first on reading. Writes never destroy the previous file when they fail.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Files {
public:
    static void setDataDir(std::string dir);
    static void setSaveDir(std::string dir);
    static const std::string& dataDir();
    static const std::string& saveDir();  // $XDG_DATA_HOME/vellumar or ~/.local/share/vellumar
    static void reset();                  // both back to their defaults

    // The whole file, or nothing when it cannot be read. An absolute path is read as it is.
    static std::optional<std::vector<std::uint8_t>> readFile(const std::string& name);
    static std::optional<std::string> readText(const std::string& name);
    // The path a name resolves to for reading, or "" when no such file exists.
    static std::string resolve(const std::string& name);

    // Writes into the save folder (made when missing) through a temporary file and a
    // rename. False, with the old file untouched, when anything fails.
    static bool writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
    static bool writeText(const std::string& name, const std::string& text);
    static bool removeFile(const std::string& name);
    static std::string lastError();
};

}  // namespace platform
