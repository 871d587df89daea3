#pragma once
// The game's entities that the level editor offers on its sidebar, by dotted class name, in
// sidebar order: decorative objects that make themselves with no arguments and show a
// picture. The editor leaves out a name the class registry cannot make. The game never
// opens the editor and ships no level pack.

#include <string>
#include <vector>

namespace init {

class EditorClasses {
public:
    static std::vector<std::string> classes;

    // Gives the engine's editor this list for its sidebar. Start-up runs it once (init::Main).
    static void install();

    static void reset();  // the game's list again (for tests)
};

}  // namespace init
