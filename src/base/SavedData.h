#pragma once
// The player's options and profiles, kept in "save.dat" as one compressed JSON text. A
// profile is a whole PlayerDefinition, and the running game's player is the very object in
// the list, so writing the list saves the game in progress.
//
// The file is read once, when the main menu first asks for the object (until then the world
// does not exist and profiles could not be made whole). No file that the game cannot play
// ever costs the player a captain: a damaged one is kept aside ("save.dat.bad",
// "save.dat.bad.2", ... never replacing an earlier one), one that cannot be read at all (no
// permission, a link to nothing, a folder, a failing disk) is never written over, the game
// goes on with the save before it ("save.dat.bak", kept by every write over a good file),
// and `readProblem` tells what happened; every start lists the saved games it cannot play
// (`unplayable`) until the player moves them away. SaveFolder keeps the rule by which no save
// writes over what it did not read. The first copy of the game to read the folder holds it
// for its run (platform::FolderLock): a second copy started on the same folder is told so
// and does not save, since each would write over the captains the other saved; where the
// folder cannot be locked at all, the run saves without the lock and says so once.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/SaveFolder.h"
#include "core/Object.h"

namespace definitions::character {
class PlayerDefinition;
}

namespace base {

class SavedData : public core::Object {
public:
    // Registered as "init.SavedData", its name before it moved here: every save file is this object
    // (docs/architecture.md, names registered under another package).
    CORE_CLASS(SavedData, "init.SavedData", core::Object)

    using Profile = std::shared_ptr<definitions::character::PlayerDefinition>;

    static constexpr const char* FILE_NAME = "save.dat";
    static constexpr const char* BAD_FILE_NAME = "save.dat.bad";
    static constexpr const char* PREVIOUS_FILE_NAME = "save.dat.bak";
    static constexpr const char* PREVIOUS_BAD_FILE_NAME = "save.dat.bak.bad";

    std::vector<Profile> profiles;  // in the order they were made
    bool fullScreen = true;
    bool soundEnabled = true;
    bool musicEnabled = true;
    double soundVolume = 1.0;
    double musicVolume = 0.8;
    bool saveToLiveStore = false;  // handed to the online store; not saved

    // What went wrong reading the file, for the player: "" when it read whole; and the
    // notice's heading.
    std::string readProblem;
    std::string readProblemHeading;
    // The saved games on the disk this run cannot play, each with why: the captains' list
    // shows them at every start.
    std::vector<SaveFolder::Unplayable> unplayable;
    // Another copy of the game held the save folder when this one read it: what the player is
    // told at once. This run then saves nothing.
    std::string inUse;
    // The save folder cannot be locked against a second copy: what the player is told at
    // once. This run saves all the same.
    std::string unlocked;
    // Why the last save failed, for the player (the folder and the system's reason); ""
    // after a save that worked.
    std::string saveProblem;
    // What the player is told after a save that worked all the same: a file changed by
    // something else and kept aside, the save it replaced not kept, a lock lost; "" for nothing.
    std::string saveNote;

    // Set by the main menu once the world exists; until then there is no object.
    static bool available;
    static std::shared_ptr<SavedData> _singleton;

    // None while not available; else the object, read from the file on the first call.
    static std::shared_ptr<SavedData> getSingleton();
    static std::string encode(const std::shared_ptr<SavedData>& data);
    // The decoded value of a "json/" or "jsnc/" text; null for any other text.
    static core::Dynamic decode(const std::string& text);

    // The full-screen option of the saved game, or of the save before it when that one cannot
    // be read; none without either. Reads the files only (the program's start, before the menu).
    static std::optional<bool> savedFullScreen();
    // Whether "save.dat" holds a saved game that reads whole.
    static bool fileReadsWhole();
    // Removes what saves killed before their rename left in the save folder (their
    // temporary files), and nothing else; the number removed. The program's start calls it.
    static int removeKilledWrites();

    // Repairs the profiles after a read: entries that did not decode (an unknown class) and
    // deprecated items are left out, the rest keep their order. True when anything was
    // left out.
    virtual bool fix();
    virtual void transferToServer();
    // Forgets the object and reads it from the file again: play since the last save is gone.
    virtual void load();
    // Where and when a captain was last saved in this run ("your take-off from Calder", at
    // the program's clock in ms); `at` below 0: he was on the disk when the run read it and
    // has not been saved since.
    struct LastSave {
        std::string occasion;
        int at = -1;
    };
    // Saves as save() does; when the save works, it is the captain's last save, made at that
    // occasion.
    bool saveAt(const Profile& captain, const std::string& occasion);
    // The captain's last save; none when he was never saved (made in this run, unsaved).
    std::optional<LastSave> lastSaveOf(const Profile& captain) const;
    // Writes the whole object to "save.dat" and shows the outcome in the current scene. An
    // empty encoding, a failed write, a file that could not be read or kept aside, or another
    // copy of the game holding the folder leaves the files as they were; false with
    // `saveProblem` set. The file becomes the previous generation only once the new text has
    // taken its place.
    virtual bool save();

    static void reset();  // no object, not available, the folder let go (for tests)

    // Shows how a save went on the running scene's sign; the scenes give it at start-up, and
    // until then a save shows nothing.
    using SaveSign = void (*)(bool succeeded);
    static inline SaveSign saveSign = nullptr;

private:
    static std::shared_ptr<SavedData> read();
    // The save before a "save.dat" that gave nothing, or an empty object; what became of it
    // is added to `told`.
    static std::shared_ptr<SavedData> readPrevious(SaveFolder& folder, bool keep, bool fileAbsent, std::string& told);
    // Moves the save before, examined as `older`, out of the way when this run may change the
    // folder and it still stands under its name; what became of it is added to `told`.
    static void previousOutOfTheWay(SaveFolder& folder, const SaveFolder::Found& older, bool keep, std::string& told);
    // The save before a "save.dat" that read with captains left out: set aside, and told.
    static void keepPreviousOfLostCaptains(SaveFolder& folder, bool keep, std::string& told);
    // Whether this run may write the folder: it holds the folder's lock, or takes it now; else
    // `saveProblem` says why not.
    bool holdsFolder();
    // The saving proper, once the folder is this run's to write.
    void write(const std::string& text);
    void addNote(const std::string& note);
    // What the player is told of a folder that cannot be locked, once a run.
    std::string unlockedText(const std::string& reason);
    void carryOver(const SavedData& before);
    void showSave(bool succeeded) const;

    SaveFolder folder_;
    std::map<std::weak_ptr<definitions::character::PlayerDefinition>, LastSave, std::owner_less<>> lastSaves_;
    bool otherCopy_ = false;  // another copy held the folder when this run read it
    bool unlockedTold_ = false;
};

}  // namespace base
