#include "platform/Lib.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <vector>

#include "core/Trace.h"
#include "platform/Audio.h"
#include "platform/BitmapData.h"
#include "platform/DisplayLoss.h"
#include "platform/EventQueue.h"
#include "platform/InputScript.h"
#include "platform/KeyCodes.h"
#include "platform/Letterbox.h"
#include "platform/SoundChannel.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timer.h"
#include "platform/URLLoader.h"
#include "platform/Video.h"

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
    // display's refresh, and lower when frames are dear (see frameShown).
    double frameInterval = 0;  // ms between two frames shown, at the most
    double nextFrame = 0;      // when the next frame is due, in ms of the program's clock
    double frameCost = 0;      // ms a frame's timer event took, a running average
    double frameCpu = 0;       // ms of processor time it took, a running average
    bool frameDue = true;      // the timer event under way draws the frame
    bool answerDue = false;    // a click or a key came since the last frame: its answer is shown at once
};

State& state() {
    static State s;
    return s;
}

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

void deliver(Event& event) {
    State& s = state();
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
// queues a quit for them), the display lost.
bool translateQuit(const SDL_Event& sdl) {
    if (sdl.type != SDL_QUIT && sdl.type != DisplayLoss::event()) return false;
    if (sdl.type == DisplayLoss::event()) DisplayLoss::arrived();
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
    const Uint32 lost = DisplayLoss::event();
    while (SDL_PeepEvents(&sdl, 1, SDL_GETEVENT, lost, lost) > 0) translateQuit(sdl);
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

// Waits for the next timer or for input, whichever comes first. Returns false when
// nothing is left that could ever happen (headless without a running timer).
bool waitForTimer(const std::shared_ptr<Timer>& timer) {
    State& s = state();
    if (s.headless) {
        if (!timer) return false;
        s.virtualNow = std::max(s.virtualNow, timer->due());
        return true;
    }
    const int now = Lib::getTimer();
    if (timer && timer->due() <= now) return true;
    const int wait = timer ? timer->due() - now : 10;
    SDL_WaitEventTimeout(nullptr, std::clamp(wait, 1, 10));
    return true;
}

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - programStart).count();
}

// Whether the timer event starting now draws a frame. Headless every event may (drawsFrames
// picks the ones it draws); in a window a frame is due once its interval has passed.
bool frameDueAt(double now) {
    State& s = state();
    if (s.headless || s.frameInterval <= 0) return true;
    // A frame that answers a click is not held back by the spacing of dear frames: the
    // player would click again on a button that seems not to have heard.
    return now >= s.nextFrame || !s.dueShots.empty() || s.answerDue;
}

// The processor time of the whole program, every thread: a renderer that draws in software
// spreads a frame over several.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A frame was drawn and shown, from start to now: the next one comes an interval later, or
// later still when frames are dear, so that the ticks keep their time and the game does not
// keep the machine busy for its pictures: a frame takes at most half of the real time and a
// quarter of one processor's. Drawn in software (a virtual display, a machine without a
// graphics driver), a frame costs tens of milliseconds of processor time, and the game's own
// steps want room beside it under the processor time a screen of the menu may use.
void frameShown(double start, double startCpu) {
    State& s = state();
    s.answerDue = false;
    if (s.headless || s.frameInterval <= 0) return;
    const double now = nowMs();
    constexpr double SMOOTHING = 0.125;
    s.frameCost += (now - start - s.frameCost) * SMOOTHING;
    s.frameCpu += (cpuMs() - startCpu - s.frameCpu) * SMOOTHING;
    s.nextFrame += s.frameInterval;
    constexpr double REAL_TIME_SHARE = 2, PROCESSOR_SHARE = 4;  // the inverse of each share
    const double spacing = std::max(REAL_TIME_SHARE * s.frameCost, PROCESSOR_SHARE * s.frameCpu);
    if (spacing > s.frameInterval) s.nextFrame = std::max(s.nextFrame, start + spacing);
    // After a stall the count starts again: the missed frames are not drawn in a burst.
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
        s.frameCost = 0;
        s.frameCpu = 0;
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
        s.frameDue = frameDueAt(start);
        const double startCpu = s.frameDue ? cpuMs() : 0;
        if (s.tickHook) s.tickHook(event);
        timer->fire(getTimer());
        if (!s.running) break;
        if (s.frameDue) {
            Video::present();
            frameShown(start, startCpu);
        }
        writeDueShots();
        if (s.stopAfter > 0 && s.timerEvents >= s.stopAfter) s.running = false;
    }
    s.running = false;
    // Drawing outside the loop (a test's, a screenshot's) always reaches the frame.
    s.frameDue = true;
}

void Lib::exit() { state().running = false; }
bool Lib::running() { return state().running; }

int Lib::getTimer() {
    if (state().headless) return state().virtualNow;
    auto elapsed = std::chrono::steady_clock::now() - programStart;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Lib::stopAfterTimerEvents(int count) { state().stopAfter = std::max(count, 0); }
int Lib::timerEvents() { return state().timerEvents; }

bool Lib::drawsFrames() {
    const State& s = state();
    if (!s.headless) return s.frameDue;
    return s.stopAfter <= 0 || s.timerEvents >= s.stopAfter || !s.dueShots.empty();
}

void Lib::setInputScript(const InputScript& script) {
    auto& queue = state().script;
    queue.assign(script.entries().begin(), script.entries().end());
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
    if (s.root) s.root->removeChildren();
    Video::close();
    Audio::close();
    // SDL keeps state of its own beyond its subsystems (hints, its D-Bus connection,
    // locks): only SDL_Quit frees it. Everything starts again on the next use.
    SDL_Quit();
    DisplayLoss::reset();
    const bool headless = s.headless;
    s = State{};
    s.headless = headless;
}

}  // namespace platform
