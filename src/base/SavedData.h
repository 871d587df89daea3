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
// one, and `readProblem` says what happened for the profiles screen to show. A file that is
// there but cannot be read at all (no permission, a link to nothing, a folder, a failing
// disk) cannot be kept aside: nothing is written over it until a later save finds it
// readable (then kept aside) or gone. A save before it that is damaged too is kept aside as
// well ("save.dat.bak.bad"), so the second save after cannot replace it.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace definitions::character {
class PlayerDefinition;
}

namespace base {

class SavedData : public core::Object {
public:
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
    // empty encoding, a failed write or a file that could not be read or kept aside leaves
    // the files as they were; false with `saveProblem` set. The file becomes the previous
    // generation only once the new text is safely written.
    virtual bool save();

    static void reset();  // no object, not available (for tests)

    // Shows how a save went on the running scene's sign; the scenes give it at start-up, and
    // until then a save shows nothing.
    using SaveSign = void (*)(bool succeeded);
    static inline SaveSign saveSign = nullptr;

private:
    static std::shared_ptr<SavedData> read();
    // The saved data in the bytes; null with `why` set when they hold none. Data read with
    // entries left out comes with `why` set too.
    static std::shared_ptr<SavedData> decodeFile(const std::vector<std::uint8_t>& bytes, std::string& why);
    // The save before a "save.dat" that gave nothing, or an empty object; what became of it
    // is added to `told`.
    static std::shared_ptr<SavedData> readPrevious(std::string& told);
    // Keeps a damaged file aside under the first free name of `copyName`, so that no later
    // save can destroy what it held; the sentence that tells the player where it went.
    static std::string keepDamaged(const char* name, const char* copyName, bool& kept);
    // Before a save over a file this run could not read or keep aside: true once it is gone,
    // or readable and kept aside.
    bool releaseFile();
    void showSave(bool succeeded) const;

    // "save.dat" held this object's saved data when it was read or last written, so a write
    // first keeps it as the previous generation.
    bool fileIsGood_ = false;
    // "save.dat" could not be read, or is damaged and could not be kept aside: it is not
    // written over, for the reason in `protection_`.
    bool fileIsProtected_ = false;
    std::string protection_;
    // "save.dat.bak" is damaged or cannot be read and could not be kept aside: no save
    // replaces it.
    bool previousIsProtected_ = false;
};

}  // namespace base
