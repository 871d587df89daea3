#pragma once
// Whole-file reads and writes. The game names its files relative to its working folder:
// content ("items.dat", "interface.json", "data/icon.bmp") lives in the data folder, and
// the files the game writes ("save.dat" and the others) live in the save folder, which is
// searched first on reading. Writes never destroy the previous file when they fail.

#include <cstddef>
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

    // Which file a name holds and how it stood when last looked at: a write, a rename, a
    // change of its mode or a replacement by anything else changes it; only the last change
    // (`changed`) cannot be put back as a modification time can. `present` false: nothing by
    // that name.
    struct Stamp {
        bool present = false;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified = 0;  // nanoseconds
        std::int64_t changed = 0;   // nanoseconds
        bool operator==(const Stamp&) const = default;
    };

    // What a read found: the file's bytes; or none, and then either nothing is there by that
    // name (`absent`) or something is that cannot be read (a file the player may not read, a
    // link to nothing, a folder, a failing disk, or more bytes than the reader takes:
    // `tooLarge`), with the system's `reason`. `path` is where the file is, or where it was
    // looked for first.
    struct Reading {
        std::optional<std::vector<std::uint8_t>> bytes;
        std::string path;
        std::string reason;
        bool tooLarge = false;
        Stamp stamp;  // of the file read
        bool absent() const { return !bytes && reason.empty(); }
    };

    // The file of that name where the game looks for it (see above): the first place that
    // holds anything by that name answers, so a save that cannot be read is not mistaken
    // for none. An absolute path is read as it is.
    static Reading read(const std::string& name);
    // The file of that name in the save folder only: the game's own files are read where
    // they are written. A file of more than `limit` bytes is not read (`tooLarge`).
    static Reading readSaved(const std::string& name, std::size_t limit = SIZE_MAX);
    // How the name stands in the save folder now, without reading it.
    static Stamp stampOf(const std::string& name);
    // The whole file, or nothing when it is absent or cannot be read (then `lastError` says
    // why).
    static std::optional<std::vector<std::uint8_t>> readFile(const std::string& name);
    static std::optional<std::string> readText(const std::string& name);
    // The path a name resolves to for reading, or "" when no such file exists.
    static std::string resolve(const std::string& name);

    // Writes into the save folder (made when missing) through a temporary file and a
    // rename, and syncs the folder so the new name outlives a power cut. False, with the old
    // file untouched, when anything fails.
    static bool writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
    static bool writeText(const std::string& name, const std::string& text);
    // Writes as writeText does, and keeps what `name` held as `previousName` (replacing an
    // older one) once the new text has taken its place: a write that fails, at whatever
    // step, leaves both files as they were. False when the write failed; `previousKept`
    // false when only keeping the previous file did (the write still went on: it costs a
    // spare copy, not the save).
    static bool replaceText(const std::string& name, const std::string& text, const std::string& previousName,
                            bool& previousKept);
    static bool removeFile(const std::string& name);
    // Keeps what `name` in the save folder holds under the first free name of `copyName`,
    // `copyName`.2, `copyName`.3, ...: an earlier copy is never replaced. The file is moved
    // there; one that cannot be moved (a file mounted in place) is copied, when it has no
    // more than `copyLimit` bytes, and stays. `path` is "" when it could not be kept.
    struct Kept {
        std::string path;
        bool moved = false;
    };
    static Kept keepAside(const std::string& name, const std::string& copyName, std::size_t copyLimit);
    // Removes from the save folder the temporary files that this game's writer made for
    // the files named (`target`.tmp<process id>) and whose writer is no longer running (a
    // write killed before its rename). Nothing else goes: the folder may be one the player
    // keeps files of his own in. The number removed.
    static int removeStaleTemporaries(const std::vector<std::string>& targets);
    static std::string lastError();
    // The system's reason for the last failure, as the player can read it ("No space left
    // on device").
    static std::string lastReason();
};

}  // namespace platform
