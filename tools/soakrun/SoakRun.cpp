/*
 * Plays the game headless under seeded random input for a set number of ticks and gathers what
 * happened. Each pass of the loop in run is one start of the game; its tick hook counts, samples
 * memory, notes scenes and then feeds the input. A game that ends on the main menu is started
 * again for the ticks left, while another early end becomes the error. A watchdog thread sees the
 * run through one atomic tick count. A run without an error finishes by decoding the save.
 */
#include "SoakRun.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "core/Object.h"
#include "init/DownloadableLoader.h"
#include "init/Main.h"
#include "base/SavedData.h"
#include "platform/LaunchOptions.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"
#include "platform/Lib.h"
#include "qor/Engine.h"

namespace soak {

namespace {

// The scene whose Quit button ends the program.
constexpr const char* QUIT_SCENE = "menu.MainMenu";
constexpr int SAMPLES = 10;
// How often memory is read for the peak's place: often enough to catch a battle's worth of
// pictures, seldom enough that reading /proc costs nothing measurable.
constexpr int PEAK_PERIOD = 100;

// A line of /proc/self/status in kB ("VmRSS:   1234 kB"), 0 when it cannot be read.
long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The colon keeps a field from matching a longer name with the same beginning.
    const std::string prefix = std::string(field) + ":";
    // strtol skips the blanks after the colon and stops at the unit, so the example above gives
    // 1234.
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return 0;
}

// Aborts the program, saying where, when the count of ticks stops moving for too long: a
// soak that hangs must fail with a reason, not run into the test's time limit.
class Watchdog {
public:
    // The thread keeps a reference to the counter, which must therefore outlive the watchdog; run
    // declares it first.
    Watchdog(const std::atomic<int>& ticks, int seconds, std::uint32_t seed)
        : thread_([this, &ticks, seconds, seed] { watch(ticks, seconds, seed); }) {}
    ~Watchdog() {
        {
            // Set under the lock, so the change cannot fall between the thread's test of over_ and
            // its going to sleep, where the wake-up would be lost.
            std::lock_guard<std::mutex> lock(mutex_);
            over_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void watch(const std::atomic<int>& ticks, int seconds, std::uint32_t seed) {
        std::unique_lock<std::mutex> lock(mutex_);
        int last = ticks.load();
        auto since = std::chrono::steady_clock::now();
        // Waiting releases the mutex, which lets the destructor in. The count is looked at about
        // once a second, so a stall is noticed up to about a second after its limit.
        while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return over_; })) {
            const int now = ticks.load();
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(seconds)) {
                std::fprintf(stderr, "soak: no tick for %d s after tick %d (seed %u): the game hangs\n", seconds, now,
                             static_cast<unsigned>(seed));
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool over_ = false;
    // Declared last because members are built in order: the thread uses the mutex, the condition
    // and the flag as soon as it starts.
    std::thread thread_;
};

}  // namespace

long SoakRun::residentKb() { return statusKb("VmRSS"); }
// The kernel's high-water mark covers the whole process, including memory used before run was
// called.
long SoakRun::peakKb() { return statusKb("VmHWM"); }

SoakRun::Result SoakRun::run(const Options& options) {
    Result r;
    SoakInput input(options.seed);
    input.trace = options.trace;
    std::atomic<int> ticks{0};
    Watchdog watchdog(ticks, options.stallSeconds, options.seed);
    const auto start = std::chrono::steady_clock::now();
    int sample = 1;
    // Weak, so that this note does not keep an old scene alive. Once that scene is gone lock gives
    // null, and the next one counts as new.
    std::weak_ptr<qor::game::Scene> lastScene;
    std::string lastSceneName;
    while (r.ticks < options.ticks && r.error.empty()) {
        platform::LaunchOptions launch;
        launch.headless = true;
        launch.ticks = options.ticks - r.ticks;
        launch.seed = options.seed;
        launch.dataDir = options.dataDir;
        launch.saveDir = options.saveDir;
        const int before = r.ticks;
        platform::Lib::setTickHook([&](int event) {
            // Events are numbered within one start, r.ticks across all of them: after a start that
            // ended at 400 of 1000, the next is given 600 ticks and its event 1 is tick 401.
            r.ticks = before + event;
            ticks.store(r.ticks);
            // With 1000 ticks the samples fall at 100, 200 and so on to 1000. It is a loop because
            // marks can coincide in a very short run: with 5 ticks, tick 1 takes the first three.
            // The wide type keeps the product from overflowing.
            for (; sample <= SAMPLES && r.ticks >= static_cast<long long>(options.ticks) * sample / SAMPLES; ++sample)
                r.memory.push_back({r.ticks, residentKb()});
            if (const auto& scene = qor::Machine::currentScene; scene && scene != lastScene.lock()) {
                lastScene = scene;
                lastSceneName = core::classNameOf(*scene);
                ++r.scenes[lastSceneName];
            }
            if (r.ticks % PEAK_PERIOD == 0) {
                if (const long kb = residentKb(); kb > r.peakSeen.residentKb) {
                    r.peakSeen = {r.ticks, kb};
                    r.peakScene = lastSceneName;
                }
            }
            // Comes last, so the tick and the scene are already recorded if the input sets off an
            // error.
            input.beforeTick(r.ticks);
        });
        init::Main::firstScene = [] { return init::DownloadableLoader::create(); };
        try {
            if (init::Main::run(launch) != 0) r.error = "the game ended with an error at tick " + std::to_string(r.ticks);
        } catch (const std::exception& e) {
            r.error = "at tick " + std::to_string(r.ticks) + ": " + e.what();
            init::Main::reset();
        }
        // Reaching the full count is a good end in whichever scene it happens, so this comes
        // before the scene is judged.
        if (!r.error.empty() || r.ticks >= options.ticks) break;
        // Only the main menu's Quit ends the game: anywhere else, it stopped by itself.
        if (lastSceneName != QUIT_SCENE) {
            r.error = "the game stopped by itself at tick " + std::to_string(r.ticks);
            break;
        }
        // A new start, as a new process would begin: nothing but the save folder remains.
        ++r.restarts;
        if (options.trace) std::fprintf(stderr, "soak %d: the game ended on the main menu: a new start\n", r.ticks);
        // Drops the planned events but not the generator's state, so the new start gets fresh
        // input instead of repeating the last one.
        input.restart();
        // Without this, a start that ended before showing a scene would pass for another Quit.
        lastSceneName.clear();
        qor::Engine::reset();
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.peakKb = peakKb();
    r.tally = input.tally();
    // Skipped after an error, which would otherwise be overwritten.
    if (r.error.empty()) r.error = checkSave(options.saveDir, r.saved);
    return r;
}

// Returns the fault, or an empty string. A missing save is no fault, but leaves saved false.
std::string SoakRun::checkSave(const std::string& saveDir, bool& saved) {
    saved = false;
    const std::string dir = saveDir.empty() ? "." : saveDir;
    if (std::ifstream(dir + "/" + base::SavedData::BAD_FILE_NAME))
        return std::string("the game found its own save unreadable (") + base::SavedData::BAD_FILE_NAME + ")";
    std::ifstream file(dir + "/" + base::SavedData::FILE_NAME, std::ios::binary);
    if (!file) return "";
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    try {
        if (!base::SavedData::decode(text).as<base::SavedData>()) return "save.dat does not decode as the saved data";
    } catch (const std::exception& e) {
        return std::string("save.dat does not decode: ") + e.what();
    }
    saved = true;
    return "";
}

}  // namespace soak
