#pragma once
// The save folder as the saved data meets it: the two generations of the saved game
// ("save.dat" and the save before it, "save.dat.bak"), what this run knows each of them to
// hold, and the files kept aside. It keeps the one rule that no save can lose a captain by:
// a file is written over only when this run read it whole or wrote it (the save before it
// is then the file's own earlier generation), or when what it held is kept elsewhere; a file
// that cannot be read is never written over, in this run or any other, since every run looks
// at a generation again before it writes over it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace base {

class SavedData;

class SaveFolder {
public:
    // No saved game comes near it; a file this large is damaged, and is not read.
    static constexpr std::size_t MOST_BYTES = std::size_t{64} << 20;

    // What a generation's file was found to hold.
    struct Found {
        enum Kind { Absent, Whole, Partial, Damaged, Unreadable } kind = Absent;
        std::shared_ptr<SavedData> data;  // Whole and Partial: what read
        std::string path;
        std::string why;     // Partial and Damaged: what is wrong; Unreadable: the system's reason
        std::string keptAs;  // Partial and Damaged: where it was kept aside, "" when it could not be
        std::string keptWhy;  // when it could not be kept aside: the system's reason
        bool empty = false;   // an empty file, which holds nothing to keep
        bool copied = false;  // kept as a copy: the file itself still stands at its name
        bool captainsLeftOut = false;  // Partial: captains of unknown kinds were left out of `data`
    };
    // A saved game on the disk that cannot be played, and why ("cannot be read: Permission
    // denied", "is damaged: ..."), to follow its path.
    struct Unplayable {
        std::string path;
        std::string why;
    };

    // The saved data in the bytes, which must hold one saved game and nothing after it; null
    // with `why` set when they hold none. Data read with entries left out comes with `why` too,
    // and `captainsLeftOut` (when given) says whether captains were among them.
    static std::shared_ptr<SavedData> decode(const std::vector<std::uint8_t>& bytes, std::string& why,
                                             bool* captainsLeftOut = nullptr);

    // Reads a generation (SavedData::FILE_NAME or PREVIOUS_FILE_NAME). One that does not read
    // whole is kept aside when `keep` (this run may change the folder).
    Found examine(const char* name, bool keep);

    // Moves the save before out of the way, for a run that could not play it: what this run
    // writes does not come from it, and no later run may take it for the file's earlier
    // generation and write over it. Where it went, or "" (with `reason`) when it could not
    // be moved; this run then does not save while it stands there. One already copied aside
    // (`copy`, the path examine kept it under) is removed, its bytes safe in the copy.
    std::string setPreviousAside(std::string& reason, const std::string& copy = "");

    // Before a save: whether the file may be written, and whether it may become the save
    // before the new one; `problem`, for the player, when it may not be written.
    struct Ready {
        bool write = false;
        bool keepPrevious = false;
        std::string problem;
        std::string note;  // what the player is told of the folder though the save goes on
    };
    Ready prepare();
    // After a save that wrote the file, with the digest of what it wrote (and kept the file
    // it replaced when `previousKept`).
    void written(std::uint64_t digest, bool previousKept);
    // What this run compares a generation's bytes by.
    static std::uint64_t digestOf(std::string_view bytes);

    // The saved games on the disk that cannot be played: a generation this run needed that
    // cannot be read, and every file kept aside, each kept file judged once while it stands
    // as it was (SaveFolderVerdicts; written when `mayWrite`: this run may change the folder).
    std::vector<Unplayable> unplayable(bool previousNeeded, bool mayWrite) const;

private:
    // What this run knows of one generation.
    struct Generation {
        enum Kind {
            Unknown,    // not looked at
            Absent,     // nothing there
            Good,       // read whole, or written, by this run
            Spare,      // damaged, but what it holds is kept elsewhere: it may be written over
            Protected   // cannot be read, or damaged and not kept: never written over
        } kind = Unknown;
        std::uint64_t digest = 0;  // Good and Spare: of the bytes this run last read or wrote there
        std::string why;           // Protected: why, to follow its path ("cannot be read: ...")
    };
    Generation& generation(const char* name);
    // Why a kept file cannot be played, from what it holds.
    static std::string verdictOn(const std::string& name);
    Found examine(const char* name, const platform::Files::Reading& reading, bool keep);
    // Whether the generation holds, byte for byte, what this run last read or wrote there.
    static bool holdsAsKnown(const Generation& known, const platform::Files::Reading& now);
    static std::string changedNote(const char* name, const std::string& keptAs);
    // Whether the save before may be replaced by the file: looked at again unless this run
    // knows it as it stands; what was kept aside is added to `note`.
    bool previousMayGo(std::string& note);
    // A whole saved game found where this run did not put it: kept aside before anything
    // writes over it (at strangerKeptAs_).
    bool keepStranger(const char* name);
    // The two ways setPreviousAside clears the way: where the save before went, or "" with
    // `reason`.
    std::string movePreviousAside(std::string& reason);
    std::string dropCopiedPrevious(std::string& reason);

    Generation file_, previous_;
    bool previousStranded_ = false;  // the save before, not played, could not be moved aside
    std::string previousCopy_;       // where that one was copied aside, when it was
    std::string strangerKeptAs_;     // where keepStranger last kept a file
};

}  // namespace base
