#pragma once
// A soak of the whole program: the game's own start-up (the loader first, then the main
// menu and whatever the input leads to), headless, driven by a SoakInput of one seed for a
// number of ticks, with a save folder of its own. When the input quits the game (the main
// menu's Quit), the program starts again on the same save folder, as a player would, until
// the ticks are spent. It records the memory the process holds as the run goes, and
// checks what a run may not do: throw, stop by itself, stall, or leave a "save.dat" the
// game cannot read.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SoakInput.h"

namespace soak {

class SoakRun {
public:
    struct Options {
        std::uint32_t seed = 1;
        int ticks = 50000;
        std::string dataDir = "data";
        std::string saveDir;  // made and emptied by the caller
        // With no tick for this long the run is stuck: it says so and aborts the program.
        int stallSeconds = 120;
        bool trace = false;  // each action on stderr
    };
    struct Memory {
        int tick = 0;
        long residentKb = 0;
    };
    struct Result {
        int ticks = 0;     // ticks run, all starts together
        int restarts = 0;  // starts after a Quit
        std::vector<Memory> memory;  // at each tenth of the run
        long peakKb = 0;             // the most the process ever held
        // Where the most held was seen: memory is read every PEAK_PERIOD ticks, and the
        // highest reading is kept with its tick and the scene on top then.
        Memory peakSeen;
        std::string peakScene;
        double seconds = 0;
        bool saved = false;          // a "save.dat" was left behind and decodes
        std::string error;           // empty when the run passed
        SoakInput::Tally tally;
        std::map<std::string, int> scenes;  // the scenes' classes, and how often each came up
    };

    static Result run(const Options& options);

    // The memory the process holds now, and the most it ever held (kB; 0 when unknown).
    static long residentKb();
    static long peakKb();

private:
    // Why the save folder's "save.dat" is unsound, or "" (also when there is none).
    static std::string checkSave(const std::string& saveDir, bool& saved);
};

}  // namespace soak
