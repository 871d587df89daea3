#pragma once
// The player's options and profiles, kept in "save.dat" as one compressed JSON text. A
// profile is a whole PlayerDefinition, and the running game's player is the very object in
// the list, so writing the list saves the game in progress.
//
// The file is read once, when the main menu first asks for the object (until then the world
// does not exist and profiles could not be made whole). A file that cannot be read as saved
// data never costs the player the game: it is kept aside ("save.dat.bad", "save.dat.bad.2",
// ... never replacing an earlier one) before anything overwrites it, the game goes on with
// the save before it ("save.dat.bak", kept by every write over a good file) when there is
// one, and `readProblem` says what happened for the profiles screen to show.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace definitions::character {
class PlayerDefinition;
}

namespace init {

class SavedData : public core::Object {
public:
    CORE_CLASS(SavedData, "init.SavedData", core::Object)

    using Profile = std::shared_ptr<definitions::character::PlayerDefinition>;

    static constexpr const char* FILE_NAME = "save.dat";
    static constexpr const char* BAD_FILE_NAME = "save.dat.bad";
    static constexpr const char* PREVIOUS_FILE_NAME = "save.dat.bak";

    std::vector<Profile> profiles;  // in the order they were made
    bool fullScreen = true;
    bool soundEnabled = true;
    bool musicEnabled = true;
    double soundVolume = 1.0;
    double musicVolume = 0.8;
    bool saveToLiveStore = false;  // handed to the online store; not saved

    // What went wrong reading the file, for the player: "" when it read whole.
    std::string readProblem;
    // Why the last save failed, for the player (the folder and the system's reason); ""
    // after a save that worked.
    std::string saveProblem;

    // Set by the main menu once the world exists; until then there is no object.
    static bool available;
    static std::shared_ptr<SavedData> _singleton;

    // None while not available; else the object, read from the file on the first call.
    static std::shared_ptr<SavedData> getSingleton();
    static std::string encode(const std::shared_ptr<SavedData>& data);
    // The decoded value of a "json/" or "jsnc/" text; null for any other text.
    static core::Dynamic decode(const std::string& text);

    // Repairs the profiles after a read: entries that did not decode (an unknown class) and
    // deprecated items are left out, the rest keep their order. True when anything was
    // left out.
    virtual bool fix();
    virtual void transferToServer();
    // Forgets the object and reads it from the file again: play since the last save is gone.
    virtual void load();
    // Writes the whole object to "save.dat" and shows the outcome in the current scene. An
    // empty encoding or a failed write leaves the file as it was; false with `saveProblem`
    // set.
    virtual bool save();

    static void reset();  // no object, not available (for tests)

private:
    static std::shared_ptr<SavedData> read();
    // The saved data in the bytes; null with `why` set when they hold none. Data read with
    // entries left out comes with `why` set too.
    static std::shared_ptr<SavedData> decodeFile(const std::vector<std::uint8_t>& bytes, std::string& why);
    // Keeps the damaged file aside, so that no later save can destroy what it held; the
    // sentence that tells the player where it went.
    static std::string keepDamagedFile(const std::string& why, bool& kept);
    void showSave(bool succeeded);

    // "save.dat" held this object's saved data when it was read or last written, so a write
    // first keeps it as the previous generation.
    bool fileIsGood_ = false;
    // "save.dat" is damaged and could not be kept aside: it is not written over.
    bool fileIsProtected_ = false;
};

}  // namespace init
