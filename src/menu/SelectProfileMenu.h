#pragma once
// The list of saved captains that Start shows in the main menu: one row per profile (name,
// level, Play and Delete), a row with New while fewer than four exist, and Back. Play starts
// that captain's game, New opens the creation screen, Delete asks for confirmation and Back
// gives the menu its own buttons again. Under the rows stand the saved games on the disk that
// cannot be played, each named with why, at every start until the player moves them away.

#include <memory>
#include <vector>

#include "base/SaveFolder.h"
#include "screens/InterfaceBase.h"

namespace definitions::character {
class PlayerDefinition;
}

namespace base {
class SavedData;
}

namespace menu {

class SelectProfileMenu : public screens::InterfaceBase {
public:
    CORE_CLASS(SelectProfileMenu, "menu.SelectProfileMenu", screens::InterfaceBase)

    using Profile = std::shared_ptr<definitions::character::PlayerDefinition>;

    static constexpr int MAX_PROFILES = 4;
    static constexpr int ROW_HEIGHT = 94;
    static constexpr int FIRST_ROW_Y = 173;
    static constexpr const char* NO_CAPTAINS = "No captains yet: New makes one";
    // The saved games that cannot be played: at most this many lines, then "and N more".
    static constexpr std::size_t MOST_UNPLAYABLE_LINES = 3;
    static constexpr double UNPLAYABLE_X = 190;
    static constexpr double UNPLAYABLE_BESIDE_BACK_X = 310;  // right of Back
    static constexpr double BACK_HALF_HEIGHT = 22;
    static constexpr double UNPLAYABLE_GAP = 8;
    static constexpr double UNPLAYABLE_LINE_HEIGHT = 16;
    static constexpr int UNPLAYABLE_FONT_SIZE = 12;

    static std::shared_ptr<SelectProfileMenu> create();
    void construct();

    std::vector<Ptr> profiles;       // the row containers
    std::vector<Ptr> playButtons;    // per row: Play, or New on the last row
    std::vector<Ptr> deleteButtons;  // per profile row
    std::vector<Profile> playerProfiles;  // the profiles, then null for the New row
    std::vector<Ptr> unplayableLines;     // the saved games that cannot be played
    Ptr back;
    int Y = 0;
    int profileCount = 0;
    bool closing = false;  // Back, Play or New has been taken; the list is on its way out

    void _update() override;
    void _remove() override;
    virtual void slideOut();
    virtual void createProfileDisplay(const Profile& profile, int index);

private:
    // A saved game that did not read whole is told over the list the first time it opens.
    static void tellReadProblem(base::SavedData& saved);
    void listUnplayable(const std::vector<base::SaveFolder::Unplayable>& files);
};

}  // namespace menu
