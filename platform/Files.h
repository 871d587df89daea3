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
    // rename, and syncs the folder so the new name outlives a power cut. False, with the old
    // file untouched, when anything fails.
    static bool writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
    static bool writeText(const std::string& name, const std::string& text);
    static bool removeFile(const std::string& name);
    // Makes `copyName` in the save folder hold what `name` holds now, replacing an older
    // `copyName`; a later write of `name` leaves the copy as it is. False when it failed.
    static bool keepPrevious(const std::string& name, const std::string& copyName);
    // Keeps what `name` in the save folder holds now under the first free name of
    // `copyName`, `copyName`.2, `copyName`.3, ...: an earlier copy is never replaced. The
    // path of the copy, or "" when none could be made.
    static std::string keepAside(const std::string& name, const std::string& copyName);
    // Removes from the save folder the temporary files of writers that are no longer
    // running (a write killed before its rename). The number removed.
    static int removeStaleTemporaries();
    static std::string lastError();
    // The system's reason for the last failure, as the player can read it ("No space left
    // on device").
    static std::string lastReason();
};

}  // namespace platform
