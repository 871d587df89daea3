#pragma once
// The program's window and event loop. Start-up opens the window with create(), whose
// ready callback sets the game up (its 10 ms timer, its stage listeners); run() then
// delivers the window's input to the stage in arrival order, fires due timers, and draws
// and shows a frame at its own rate, until exit() or the window closes; between timer
// events it sleeps until the next one or the next input. The game's ticks stay at their
// timer's rate (100 a second), while a window gets at most the frame rate given to create()
// and the display's refresh rate (as many as the frames' cost allows below that), and only
// frames whose drawing changed the picture are drawn and shown.
//
// Headless (setHeadless before create), there is no window and no sound device: the game
// draws through SDL's software renderer into an off-screen frame of the window's size,
// and the clock is virtual, advancing by exactly one timer period per timer event, so a
// headless run is repeatable and never waits. A window that plays an input script counts
// its clock the same way, one period per timer event, while its timer events keep to real
// time: the script meets the game at the same ticks as headless.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Event.h"

namespace platform {

class BitmapData;
class FrameStats;
class InputScript;
class Sprite;
class Stage;

class Lib {
public:
    // Flags of create().
    static constexpr int HARDWARE = 1;
    static constexpr int VSYNC = 2;
    static constexpr int FULLSCREEN = 4;
    // The window counts the pixels its frames fill, for the frame figures (FilledPixels).
    static constexpr int COUNT_PIXELS = 8;

    static void setHeadless(bool headless);
    static bool headless();
    static void setIcon(const std::string& path);  // read when the window opens

    // Opens the window (or the off-screen frame) and calls ready. The frame rate is the
    // most frames a second the window shows (0 or less: DEFAULT_FRAME_RATE); headless it
    // is not used. Throws std::runtime_error when the window cannot be opened.
    static constexpr double DEFAULT_FRAME_RATE = 60;
    static void create(const std::function<void()>& ready, int width, int height, double frameRate,
                       std::uint32_t backgroundColor, int flags, const std::string& title);
    static std::shared_ptr<Sprite> current();  // the root display object; null before create
    static std::shared_ptr<Stage> stage();

    static void run();
    // Names what the next frames show (the game's scene), for the frame figures.
    static void setFrameLabel(std::string_view name);
    // The frames shown in the window so far, by what they showed.
    static const FrameStats& frameStats();
    // One pass of the event pump: the window's input, waiting platform events (loads,
    // finished sounds), URL transfers. run() calls it; tests call it directly.
    static void pump();
    static void exit();
    static bool running();

    // Milliseconds since the program started (headless: the virtual clock).
    static int getTimer();
    // run() stops after this many timer events (0: no limit); headless, one tick each.
    static void stopAfterTimerEvents(int count);
    static int timerEvents();
    // Whether this timer event draws the frame. In a window, only those the frame rate
    // gives (and those a script's shot is taken of). A headless run of a fixed length draws
    // only its last frame, the one a screenshot keeps: nobody sees the others, and drawing
    // them is most of the run's time. Outside run() it is always true.
    static bool drawsFrames();
    // Whether the game plays against the real clock: a window that no script drives. Work that
    // other threads do for it (pictures decoded) may then come late; otherwise (headless, or
    // a script) the game waits for it, so that the same run shows the same frames.
    static bool realTime();
    // Its events reach the stage just before the timer event of their tick.
    static void setInputScript(const InputScript& script);
    // Where a script's "shot NAME" writes NAME.png (default: the current folder).
    static void setShotFolder(const std::string& folder);
    // Delivers an input event as if the window had sent it (keys, mouse, wheel, and
    // InputScript::TEXT_INPUT for typed text).
    static void injectEvent(Event event);
    // Called with the timer event's number just before each timer event, after the script's
    // events of that tick: a soak or a test drives the game from inside the program with it.
    static void setTickHook(std::function<void(int)> hook);

    // Starts the system's browser on an http or https address, without waiting for it.
    // False (and nothing started) for any other text.
    static bool openURL(const std::string& url);

    // The frame as it stands, window-sized, opaque.
    static std::shared_ptr<BitmapData> capturePixels();
    // Writes the frame as a PNG; false with the reason in lastError().
    static bool saveScreenshot(const std::string& path);
    static std::string lastError();

    // Closes the window and forgets every timer, listener, script and waiting event.
    static void reset();
};

}  // namespace platform
