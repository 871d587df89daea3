#pragma once
// What the save folder holds, as the player would find it with a file manager, and the rules
// a walk checks the game against:
//
//  - a captain at some point of his play that is on the disk before a step of the game is on
//    the disk after it, at that point or a later one, unless the player deleted him;
//  - a file the game cannot read (damaged, or one it may not read) stays on the disk byte for
//    byte, under its name or another;
//  - at every start each captain on the disk is played from the point of his play the disk
//    holds last, or the file that holds it is listed with why it cannot be played;
//  - a save told as done wrote what the game holds; a save told as failed changed no good
//    generation of the saved game.
//
// A captain's point of play is his money, which the walk makes grow by one at every change.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace saves {

// Captains by name, each with his point of play.
using Captains = std::map<std::string, int>;

class SaveOracle {
public:
    explicit SaveOracle(std::string folder);

    // What the folder holds now, file by file (the game's temporary files left out: a start
    // removes them; and its lock and list of kept files, which hold no captain).
    struct File {
        std::string name;
        std::string bytes;
        bool readable = false;  // by its owner, as its mode says
    };
    std::vector<File> scan() const;
    // The bytes of a file as they are (its owner's right to read it given).
    static std::string bytesOf(const std::string& path);

    // The player damaged `before` into `after`: the damaged bytes hold what `before` held,
    // though the game cannot read them.
    void damaged(const std::string& before, const std::string& after);
    void deleted(const std::string& captain) { deleted_.insert(captain); }

    // What bytes hold: the captains of a save, or of the save they were damaged from.
    const Captains& captainsIn(const std::string& bytes);
    // Whether the game reads the bytes as a save.
    bool isSave(const std::string& bytes) { return contentOf(bytes).save; }
    // Every captain the files hold, at the last point of play any of them holds.
    Captains held(const std::vector<File>& files);

    // What each file holds, for a report: "save.dat: c1@4 c2@7; save.dat.bad (damaged): c1@2".
    std::string described(const std::vector<File>& files);

    // The failures of each rule, "" when it holds.
    std::string lostByTheGame(const std::vector<File>& before, const std::vector<File>& after);
    std::string notPlayedNorListed(const std::vector<File>& files, const Captains& played,
                                   const std::vector<std::string>& listed);
    std::string notWritten(const std::vector<File>& files, const Captains& inGame);
    std::string generationChanged(const std::vector<File>& before, const std::vector<File>& after);

private:
    struct Content {
        Captains captains;
        bool save = false;   // a saved game the game plays, not damaged
        bool whole = false;  // and one read with nothing left out
    };
    const Content& contentOf(const std::string& bytes);
    // Bytes the game cannot read but that hold captains: damaged ones, and those of files
    // the player may not read.
    bool unreadable(const File& file);

    std::string folder_;
    std::map<std::string, Content> known_;  // by the bytes
    std::set<std::string> damagedBytes_;
    std::set<std::string> deleted_;
};

}  // namespace saves
