#pragma once
// The program's start-up: the window's size and mode from the screen and the saved
// full-screen option, the window itself, and, once the platform reports it ready, the host
// machine at the fixed game size with the first scene pushed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Trace.h"
#include "platform/LaunchOptions.h"
#include "platform/Sprite.h"

namespace qor {
class FlashBox;
}
namespace qor::game {
class Scene;
}

namespace init {

class Main : public platform::Sprite {
public:
    CORE_CLASS(Main, "init.Main", platform::Sprite)

    // A headless script run without --ticks stops this long after the script's last input.
    static constexpr int SCRIPT_TAIL_TICKS = 200;

    // Open the window full screen; read from the saved options at start-up.
    static inline bool fullScreen = true;
    // --windowed: a window whatever the saved option says.
    static inline bool forceWindowed = false;
    // The window counts the pixels its frames fill, for the frame figures (--stats).
    static inline bool countPixels = false;

    // The start-up sequence: icon, saved options, window size, configuration, window.
    static void main();
    // [width, height] of the window to open on the screen the platform reports.
    static std::vector<int> calculateResolution();
    static void noTrace(const core::Dynamic& value, const core::TraceInfo& where);

    static std::shared_ptr<Main> create();
    // The ready callback's work: silence the trace, give the lower floors their interfaces,
    // make the host, push the first scene.
    void construct();
    // Everything the upper floors give the lower ones, once, before the first scene: the
    // running world to the records, the scenes' and the display's acts to the player's record,
    // the items' actions, the answers to the quest stages, the views of the scenes to the
    // objects, the map's icons, the battle's actors and the prompts, notices and panels, and
    // the editor's sidebar (docs/architecture.md, what a lower floor asks of a higher one).
    // The game runs it at start-up; the tests (tests/support/TestMain.cpp) and the benchmarks
    // (bench/HeadlessGame.h) run this same one.
    static void installInterfaces();

    // The full-screen option of "save.dat", or of the save before it ("save.dat.bak") when
    // that file cannot be read as the saved options. With neither the default stands; the
    // files are left as they are.
    static bool readFullScreenOption();

    // The game's first scene; until the game registers its loader, an empty scene.
    static inline std::function<std::shared_ptr<qor::game::Scene>()> firstScene;
    // Run before the window opens, when set: the first scene's work that needs no window.
    static inline std::function<void()> beforeWindow;
    static inline std::shared_ptr<qor::FlashBox> host;

    // The whole program: options, start-up, the frame loop, the screenshot. Errors that
    // reach this level print "Error : <reason>" and give a non-zero status.
    // Has the allocator give a let-go picture page's memory back to the system: called first
    // thing by every program that runs the game (the game itself and the soak).
    static void returnFreedPages();
    static int run(int argc, const char* const* argv);
    static int run(const platform::LaunchOptions& options);
    // The run's frame figures (--stats); false, with a message, when the file cannot be written.
    static bool writeStats(const std::string& path);

    static void reset();  // for tests
};

}  // namespace init
