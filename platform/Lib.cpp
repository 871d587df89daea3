#include "platform/Lib.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <vector>

#include "core/Trace.h"
#include "platform/Audio.h"
#include "platform/BitmapData.h"
#include "platform/DisplayLoss.h"
#include "platform/EventQueue.h"
#include "platform/FrameStats.h"
#include "platform/InputScript.h"
#include "platform/KeyCodes.h"
#include "platform/Letterbox.h"
#include "platform/PictureDecoder.h"
#include "platform/SoundChannel.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timer.h"
#include "platform/URLLoader.h"
#include "platform/Video.h"
#include "platform/VideoSystem.h"

namespace platform {

namespace {

const auto programStart = std::chrono::steady_clock::now();

struct State {
    bool headless = false;
    std::string iconPath;
    std::shared_ptr<Sprite> root;
    std::shared_ptr<Stage> stage;
    bool running = false;
    int virtualNow = 0;
    int timerEvents = 0;
    int stopAfter = 0;
    std::deque<InputScript::Entry> script;
    std::string shotFolder = ".";
    std::vector<std::string> dueShots;  // the script's pictures of this tick, written once it is drawn
    std::function<void(int)> tickHook;
    bool textInputOn = false;
    std::string lastError;
    // Windowed, the frames have a rate of their own: at most the requested rate and the
    // display's refresh (see frameShown).
    double frameInterval = 0;  // ms between two frames, at the least
    double nextFrame = 0;      // when the next frame is due, in ms of the program's clock
    bool frameDue = true;      // the timer event under way draws the frame
    bool answerDue = false;    // a click or a key came since the last frame: its answer is shown at once
    // A script plays in a window: the clock counts timer events as headless (one period each),
    // so that its input meets the game at the ticks it was written for, while the timer
    // events keep to real time.
    bool scripted = false;
    double realOffset = -1;    // real ms at virtual time 0 (-1: not yet set)
    FrameStats stats;
};

State& state() {
    static State s;
    return s;
}

bool stepped(const State& s) { return !s.headless && s.scripted; }

// The topmost visible text field on the root takes typed text.
std::shared_ptr<TextField> focusedTextField() {
    State& s = state();
    if (!s.root) return nullptr;
    for (int i = s.root->numChildren() - 1; i >= 0; --i) {
        auto field = std::dynamic_pointer_cast<TextField>(s.root->getChildAt(i));
        if (field && field->visible) return field;
    }
    return nullptr;
}

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - programStart).count();
}

void deliver(Event& event) {
    State& s = state();
    if (event.type != Event::MOUSE_MOVE) s.stats.input(nowMs());
    if (event.type == InputScript::TEXT_INPUT) {
        if (auto field = focusedTextField()) field->appendTyped(event.text);
        return;
    }
    if (event.type == Event::KEY_DOWN && event.keyCode == KeyCodes::BACKSPACE)
        if (auto field = focusedTextField()) field->backspace();
    if (s.stage) s.stage->dispatchEvent(event);
}

// Window pixels to frame pixels, through the same box as the frame is shown in: they
// differ when the window has another size than the frame (full screen, or resized).
Event mouseEvent(const char* type, double x, double y, bool down) {
    Event e(type);
    const Letterbox box = Video::place();
    e.localX = box.frameX(x);
    e.localY = box.frameY(y);
    e.buttonDown = down;
    return e;
}

// The ways out that reach the loop as events: the window closed, SIGTERM or SIGINT (SDL
// queues a quit for them). A display that goes away ends the program at once (DisplayLoss).
bool translateQuit(const SDL_Event& sdl) {
    if (sdl.type != SDL_QUIT) return false;
    state().running = false;
    return true;
}

void translate(const SDL_Event& sdl) {
    if (translateQuit(sdl)) return;
    switch (sdl.type) {
        // Uncovered, resized, shown again: the window may have lost its picture.
        case SDL_WINDOWEVENT: Video::windowChanged(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int code = KeyCodes::fromSdl(sdl.key.keysym.sym);
            if (code < 0) break;
            Event e(sdl.type == SDL_KEYDOWN ? Event::KEY_DOWN : Event::KEY_UP);
            e.keyCode = code;
            if (sdl.type == SDL_KEYDOWN) state().answerDue = true;
            // Every press reaches the keyboard as it comes; it keeps them in order for the
            // next tick, however many arrive between two ticks.
            deliver(e);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (sdl.button.button != SDL_BUTTON_LEFT) break;
            const bool down = sdl.type == SDL_MOUSEBUTTONDOWN;
            state().answerDue = true;
            Event e = mouseEvent(down ? Event::MOUSE_DOWN : Event::MOUSE_UP, sdl.button.x, sdl.button.y, down);
            deliver(e);
            break;
        }
        case SDL_MOUSEMOTION: {
            Event e = mouseEvent(Event::MOUSE_MOVE, sdl.motion.x, sdl.motion.y, (sdl.motion.state & SDL_BUTTON_LMASK) != 0);
            deliver(e);
            break;
        }
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            const Uint32 buttons = SDL_GetMouseState(&x, &y);
            Event e = mouseEvent(Event::MOUSE_WHEEL, x, y, (buttons & SDL_BUTTON_LMASK) != 0);
            e.delta = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y : sdl.wheel.y;
            deliver(e);
            break;
        }
        case SDL_TEXTINPUT: {
            Event e(InputScript::TEXT_INPUT);
            e.text = sdl.text.text;
            deliver(e);
            break;
        }
        default: break;
    }
}

void pumpWindow() {
    State& s = state();
    // Text input (and the on-screen keyboard where there is one) only while a field takes it.
    const bool wantText = focusedTextField() != nullptr;
    if (wantText != s.textInputOn) {
        if (wantText) SDL_StartTextInput();
        else SDL_StopTextInput();
        s.textInputOn = wantText;
    }
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl)) translate(sdl);
}

// Without a window, only the ways out are read from SDL's queue (a headless run's input
// comes from its script): SIGTERM and SIGINT end a headless run as they end a windowed one.
void pumpQuits() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_PumpEvents();
    SDL_Event sdl;
    while (SDL_PeepEvents(&sdl, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) translateQuit(sdl);
}

void injectScript(int timerEvent) {
    State& s = state();
    while (!s.script.empty() && s.script.front().tick <= timerEvent) {
        Event e = s.script.front().event;
        s.script.pop_front();
        if (e.type == InputScript::SHOT) s.dueShots.push_back(e.text);
        else deliver(e);
    }
}

// A scripted window's clock: the timer comes due when real time reaches its virtual time, and
// then the clock moves to it. Timer events late by a few periods follow each other at once; a
// longer stall is not caught up, as the machine drops such a backlog of ticks.
bool waitSteppedTimer(const std::shared_ptr<Timer>& timer) {
    State& s = state();
    constexpr double MOST_BEHIND = 50;
    const double now = nowMs();
    if (s.realOffset < 0) s.realOffset = now - s.virtualNow;
    if (!timer) {
        SDL_WaitEventTimeout(nullptr, 10);
        return true;
    }
    double due = s.realOffset + timer->due();
    if (now - due > MOST_BEHIND) {
        s.realOffset = now - timer->due();
        due = now;
    }
    if (due > now) {
        SDL_WaitEventTimeout(nullptr, std::clamp(static_cast<int>(std::ceil(due - now)), 1, 10));
        if (nowMs() < due) return true;
    }
    s.virtualNow = std::max(s.virtualNow, timer->due());
    return true;
}

// Waits for the next timer or for input, whichever comes first. Returns false when
// nothing is left that could ever happen (headless without a running timer).
bool waitForTimer(const std::shared_ptr<Timer>& timer) {
    State& s = state();
    if (s.headless) {
        if (!timer) return false;
        s.virtualNow = std::max(s.virtualNow, timer->due());
        return true;
    }
    if (stepped(s)) return waitSteppedTimer(timer);
    const int now = Lib::getTimer();
    if (timer && timer->due() <= now) return true;
    const int wait = timer ? timer->due() - now : 10;
    SDL_WaitEventTimeout(nullptr, std::clamp(wait, 1, 10));
    return true;
}

// Whether the timer event starting now draws a frame. Headless every event may (drawsFrames
// picks the ones it draws); in a window a frame is due once its interval has passed.
bool frameDueAt(double now) {
    State& s = state();
    if (s.headless || s.frameInterval <= 0) return true;
    // A frame that answers a click is not held back to the frame rate: the player would
    // click again on a button that seems not to have heard.
    return now >= s.nextFrame || !s.dueShots.empty() || s.answerDue;
}

// The processor time of the whole program, every thread: a renderer that draws in software
// spreads a frame over several.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A frame was drawn: the next one comes an interval after it was due. A frame that took longer
// than that leaves the next one due at once, so the frames come as fast as their cost allows
// up to the rate; after a stall the count starts again from now, and the frames missed are
// not drawn in a burst.
void frameShown() {
    State& s = state();
    s.answerDue = false;
    if (s.headless || s.frameInterval <= 0) return;
    const double now = nowMs();
    s.nextFrame += s.frameInterval;
    if (s.nextFrame < now) s.nextFrame = now;
}

void writeDueShots() {
    State& s = state();
    for (const auto& name : s.dueShots)
        if (!Lib::saveScreenshot(s.shotFolder + "/" + name + ".png"))
            std::fprintf(stderr, "Error : the script's shot %s was not written: %s\n", name.c_str(), s.lastError.c_str());
    s.dueShots.clear();
}

bool safeUrl(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
    return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; });
}

}  // namespace

void Lib::setHeadless(bool headless) {
    State& s = state();
    s.headless = headless;
    // Headless runs have no sound device: the dummy driver "plays" silently.
    if (headless) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

bool Lib::headless() { return state().headless; }
void Lib::setIcon(const std::string& path) { state().iconPath = path; }

void Lib::create(const std::function<void()>& ready, int width, int height, double frameRate,
                 std::uint32_t backgroundColor, int flags, const std::string& title) {
    State& s = state();
    if (s.root) throw std::logic_error("the window is already open");
    Video::Settings v;
    v.width = width;
    v.height = height;
    v.headless = s.headless;
    v.hardware = (flags & HARDWARE) != 0;
    v.vsync = (flags & VSYNC) != 0;
    v.fullScreen = (flags & FULLSCREEN) != 0;
    v.countPixels = (flags & COUNT_PIXELS) != 0;
    v.title = title;
    v.iconPath = s.iconPath;
    v.background = backgroundColor & 0xFFFFFF;
    Video::open(v);
    if (!s.headless) {
        DisplayLoss::watch(Video::window());
        SDL_StopTextInput();
        s.textInputOn = false;
        double rate = frameRate > 0 ? frameRate : DEFAULT_FRAME_RATE;
        if (const int refresh = Video::refreshRate(); refresh > 0) rate = std::min(rate, static_cast<double>(refresh));
        s.frameInterval = 1000.0 / rate;
        s.nextFrame = 0;
    }
    // Headless too, SDL's events carry the quit that SIGTERM and SIGINT ask for.
    if (s.headless && SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        CORE_TRACE(std::string("no events: SIGTERM will end the program at once: ") + SDL_GetError());
    s.root = std::make_shared<Sprite>();
    s.stage = std::make_shared<Stage>();
    s.stage->stageWidth = width;
    s.stage->stageHeight = height;
    if (ready) ready();
}

std::shared_ptr<Sprite> Lib::current() { return state().root; }
std::shared_ptr<Stage> Lib::stage() { return state().stage; }

void Lib::pump() {
    if (!state().headless && Video::window()) pumpWindow();
    else pumpQuits();
    EventQueue::dispatchPending();
    URLLoader::pollAll();
    SoundChannel::pollAll();
}

void Lib::run() {
    State& s = state();
    s.running = true;
    while (s.running) {
        pump();
        if (!s.running) break;
        auto timer = Timer::next();
        if (!waitForTimer(timer)) {
            CORE_TRACE("no timer is running: the event loop stops");
            break;
        }
        if (!timer || timer->due() > getTimer()) continue;
        const int event = ++s.timerEvents;
        const double start = nowMs();
        injectScript(event);
        // The last frame is shown as soon as the driver has drawn it, and a tick never waits
        // for it: the driver draws while the game steps. A frame slot makes its frame anyway
        // and shows the last one first, waiting for the driver only then.
        if (!Video::drawing()) Video::show();
        s.frameDue = frameDueAt(start);
        if (s.tickHook) s.tickHook(event);
        timer->fire(getTimer());
        if (!s.running) break;
        if (s.frameDue) {
            const int shown = Video::presents();
            Video::present();
            if (Video::presents() != shown)
                s.stats.frameShown(nowMs(), cpuMs(), Video::areaDrawnSoFar(), Video::pixelsFilledSoFar());
            else s.stats.slotUnchanged(nowMs());
            frameShown();
        }
        writeDueShots();
        if (s.stopAfter > 0 && s.timerEvents >= s.stopAfter) s.running = false;
    }
    s.running = false;
    // Drawing outside the loop (a test's, a screenshot's) always reaches the frame.
    s.frameDue = true;
}

void Lib::exit() { state().running = false; }

void Lib::setFrameLabel(std::string_view name) { state().stats.label(name); }
const FrameStats& Lib::frameStats() { return state().stats; }
bool Lib::running() { return state().running; }

int Lib::getTimer() {
    if (state().headless || stepped(state())) return state().virtualNow;
    auto elapsed = std::chrono::steady_clock::now() - programStart;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Lib::stopAfterTimerEvents(int count) { state().stopAfter = std::max(count, 0); }
int Lib::timerEvents() { return state().timerEvents; }

bool Lib::realTime() { return !state().headless && !stepped(state()) && Video::window(); }

bool Lib::drawsFrames() {
    const State& s = state();
    if (!s.headless) return s.frameDue;
    return s.stopAfter <= 0 || s.timerEvents >= s.stopAfter || !s.dueShots.empty();
}

void Lib::setInputScript(const InputScript& script) {
    State& s = state();
    s.script.assign(script.entries().begin(), script.entries().end());
    s.scripted = !s.script.empty();
}

void Lib::setShotFolder(const std::string& folder) { state().shotFolder = folder.empty() ? "." : folder; }

void Lib::injectEvent(Event event) { deliver(event); }

void Lib::setTickHook(std::function<void(int)> hook) { state().tickHook = std::move(hook); }

bool Lib::openURL(const std::string& url) {
    if (!safeUrl(url)) {
        CORE_TRACE("not opening " + url + ": only http and https addresses are opened");
        return false;
    }
    // Detached from the game: the middle process exits at once, so the browser never
    // becomes our child and the game never waits for it.
    const pid_t middle = fork();
    if (middle < 0) return false;
    if (middle == 0) {
        setsid();
        if (fork() == 0) {
            const int devnull = open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                dup2(devnull, 0), dup2(devnull, 1), dup2(devnull, 2);
            }
            // The window ignores SIGPIPE (DisplayLoss); an ignored signal would outlive exec,
            // and the opener's own pipes expect it.
            std::signal(SIGPIPE, SIG_DFL);
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(middle, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::shared_ptr<BitmapData> Lib::capturePixels() { return Video::capture(); }

bool Lib::saveScreenshot(const std::string& path) {
    if (Video::savePng(path)) return true;
    state().lastError = Video::lastError();
    return false;
}

std::string Lib::lastError() { return state().lastError; }

void Lib::reset() {
    State& s = state();
    Timer::reset();
    URLLoader::reset();
    SoundChannel::reset();
    EventQueue::reset();
    PictureDecoder::reset();
    if (s.root) s.root->removeChildren();
    Video::close();
    VideoSystem::stop();  // started for the screen's size alone when no window came
    Audio::close();
    // SDL keeps state of its own beyond its subsystems (hints, its D-Bus connection,
    // locks): only SDL_Quit frees it. Everything starts again on the next use.
    SDL_Quit();
    const bool headless = s.headless;
    s = State{};
    s.headless = headless;
}

}  // namespace platform
