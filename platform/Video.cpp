#include "platform/Video.h"

#include <SDL.h>
#include <SDL_image.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Trace.h"
#include "platform/BatchTrimmer.h"
#include "platform/BitmapData.h"
#include "platform/BlackCover.h"
#include "platform/CoverGrid.h"
#include "platform/DriverFence.h"
#include "platform/Files.h"
#include "platform/FilledPixels.h"
#include "platform/FrameDamage.h"
#include "platform/HiddenBatches.h"
#include "platform/IntoTexture.h"
#include "platform/KeptPicture.h"
#include "platform/LayerCache.h"
#include "platform/Letterbox.h"
#include "platform/VideoSystem.h"

namespace platform {

namespace {

struct State {
    Video::Settings settings;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // the headless frame
    std::uint64_t generation = 0;
    std::string lastError;
    FrameList recording;       // the window's frame drawn since the last clear
    FrameList shown;           // the frame the window shows
    BatchTrimmer trimmer;
    HiddenBatches hidden;      // finds what opaque pictures above hide in the recorded frame
    LayerCache layers;         // the window's parts that stood still, drawn as one picture each
    FrameDamage damage;        // the parts of the recorded frame that differ from the window's
    bool keepsPicture = false; // the window keeps its picture between frames: only damage is drawn
    KeptPicture kept;          // whether it still holds the last frame, before one drawn in part
    bool drawnWhole = false;   // the frame on its way to the window fills it pixel for pixel
    bool recordingNew = false; // cleared and drawn since the last present
    bool windowStale = true;   // the window needs a frame whatever the digests say
    int presents = 0;
    double drawnArea = 0;      // of the last frame shown
    double drawnSoFar = 0;     // of every frame shown
    FilledPixels filled;       // counts the pixels the frames fill, when asked
    bool showDue = false;      // a frame is drawn and on its way to the window (see show)
    DriverFence driver;        // whether the driver has drawn the frame handed to it
};

State& state() {
    static State s;
    return s;
}

[[noreturn]] void fail(const std::string& what) {
    std::string text = what + ": " + SDL_GetError();
    Video::close();
    throw std::runtime_error(text);
}

void setIcon(SDL_Window* window, const std::string& path) {
    if (path.empty()) return;
    auto bytes = Files::readFile(path);
    SDL_RWops* rw = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    SDL_Surface* icon = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!icon) {
        CORE_TRACE("cannot load the window icon " + path);
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void openHeadless(State& s) {
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, s.settings.width, s.settings.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s.surface) fail("cannot make the off-screen frame");
    s.renderer = SDL_CreateSoftwareRenderer(s.surface);
    if (!s.renderer) fail("cannot make the software renderer");
}

// A renderer drawing in software frees its frame's working memory (the binned commands, a
// layer's pixels) at every flush. The C library gives the freed top of the heap back to the
// system each time, and with the renderer's threads running on every core each give-back
// stops them all to flush their address caches: in a port that was two thirds of the game
// thread's time. Up to 64 MB of freed memory is kept for the next frame instead (a scene
// change still gives it all back): without it a port costs 24 ms of processor time a frame
// where it costs 16, and keeping 16 MB saves no memory a player would see. Large blocks (a
// page's texture, a decoded page) stay mappings of their own, given back the moment they are
// freed: the library's starting threshold of 128 KB, held where it is. Its own rule would raise
// the threshold to the largest block freed, up to 32 MB, and with 32 MB every texture of a
// scene let go stayed in the heap: a port held 320 MB where it holds 260.
void keepFreedMemory() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
}

// Mesa's software OpenGL (llvmpipe) draws a frame with a thread per core. Every thread more
// costs processor time of its own: each frame is cut into tiles that the threads meet over,
// share and hand back. One thread beside the game's draws a frame for the least processor
// time: on eight cores, the menu for 21 ms a frame at 47 frames a second, where four threads
// spend 30 ms for 58 frames and eight more still. A player's own LP_NUM_THREADS stays; a
// driver that draws on a graphics card never reads it.
void drawSoftwareOpenGlWithOneThread() { SDL_setenv("LP_NUM_THREADS", "1", 0); }

void openWindow(State& s) {
    keepFreedMemory();
    drawSoftwareOpenGlWithOneThread();
    if (!VideoSystem::start()) fail("cannot start the video");
    // A window the player may resize; the frame keeps its size and is scaled to fit.
    Uint32 windowFlags = SDL_WINDOW_SHOWN;
    windowFlags |= s.settings.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    // Full screen, the window is made on the whole screen: where no window manager moves it
    // there, a frame-sized window centred would cover the screen shifted, its edge cut off.
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.settings.width, s.settings.height};
    if (s.settings.fullScreen && SDL_GetDisplayBounds(0, &place) != 0)
        place = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.settings.width, s.settings.height};
    s.window = SDL_CreateWindow(s.settings.title.c_str(), place.x, place.y, place.w, place.h, windowFlags);
    if (!s.window) fail("cannot open the window");
    setIcon(s.window, s.settings.iconPath);
    // The renderer draws flat pictures and never tests depth: a window made without depth
    // and stencil buffers spares Mesa's software OpenGL their upkeep at every pixel drawn.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE;
    rendererFlags |= s.settings.hardware ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
    if (s.settings.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    s.renderer = SDL_CreateRenderer(s.window, -1, rendererFlags);
    if (!s.renderer && s.settings.hardware) {
        CORE_TRACE(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!s.renderer) fail("cannot make a renderer");
}

// The frame's box in the window, and whether the frame fills the window pixel for pixel.
struct FramePlace {
    Letterbox box;
    bool pixelForPixel = true;
};

FramePlace framePlace(State& s) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(s.renderer, &w, &h) != 0) SDL_GetWindowSize(s.window, &w, &h);
    const Letterbox box = Letterbox::fit(s.settings.width, s.settings.height, w, h);
    return {box, box.x == 0 && box.y == 0 && box.width == s.settings.width && box.height == s.settings.height &&
                     box.width >= w && box.height >= h};
}

// The frame's place in the window: black bars where the window has another shape than the
// frame, and what is drawn after it lands in the frame's box, scaled to it.
void startWindowFrame(State& s, const FramePlace& place) {
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_RenderSetViewport(s.renderer, nullptr);
    SDL_RenderSetScale(s.renderer, 1, 1);
    if (place.pixelForPixel) return;
    const Letterbox& box = place.box;
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 0xFF);
    SDL_RenderClear(s.renderer);
    const SDL_Rect inWindow{box.x, box.y, box.width, box.height};
    SDL_RenderSetViewport(s.renderer, &inWindow);
    SDL_RenderSetScale(s.renderer, static_cast<float>(box.width) / static_cast<float>(s.settings.width),
                       static_cast<float>(box.height) / static_cast<float>(s.settings.height));
}

// Whether the window's back buffer keeps what was drawn into it once it is shown (Mesa's
// software OpenGL copies it to the window and keeps it; other drivers swap buffers or leave
// it undefined). Two frames of colours a step apart, shown, then two shown without drawing:
// the second colour must be read back both times (a pair of buffers swapped by turns gives
// the first once). The colours are the background's and one step of blue from it.
bool backBufferKept(State& s) {
    const std::uint32_t c = s.settings.background;
    const auto fill = [&](std::uint32_t colour) {
        SDL_SetRenderDrawColor(s.renderer, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, 0xFF);
        SDL_RenderClear(s.renderer);
        SDL_RenderPresent(s.renderer);
    };
    const std::uint32_t second = c ^ 1u;
    fill(c);
    fill(second);
    for (int k = 0; k < 2; ++k) {
        SDL_RenderPresent(s.renderer);
        std::uint32_t read = 0;
        const SDL_Rect corner{0, 0, 1, 1};
        if (SDL_RenderReadPixels(s.renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &read, 4) != 0) return false;
        if ((read & 0xFFFFFF) != second) return false;
    }
    return true;
}

// A batch as the window draws it: the clear parts of large pictures are left out, for blending
// nothing there changes nothing.
FrameList::Geometry shapeOf(State& s, const FrameList& frame, const FrameList::Batch& batch) {
    FrameList::Geometry geometry = frame.geometry(batch);
    if (const CoverGrid* cover = batch.bitmap ? batch.bitmap->cover() : nullptr)
        geometry = s.trimmer.trim(geometry, *cover, batch.bitmap->width(), batch.bitmap->height());
    return geometry;
}

}  // namespace

void Video::open(const Settings& settings) {
    close();
    State& s = state();
    if (settings.width <= 0 || settings.height <= 0 || settings.width > BitmapData::MAX_SIDE ||
        settings.height > BitmapData::MAX_SIDE)
        throw std::runtime_error("Invalid window size: " + std::to_string(settings.width) + " x " +
                                 std::to_string(settings.height));
    s.settings = settings;
    if (settings.headless) openHeadless(s);
    else openWindow(s);
    ++s.generation;
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
    s.keepsPicture = s.window && backBufferKept(s);
    if (s.window) s.driver.open(s.renderer);
    if (s.window && settings.countPixels) s.filled.open(s.renderer);
    clear();
}

void Video::close() {
    State& s = state();
    // Destroying the renderer frees every texture made with it; the generation tells
    // the bitmaps that theirs are gone.
    if (s.renderer) {
        s.layers.forget();
        s.driver.close();
        s.filled.close();
        SDL_DestroyRenderer(s.renderer);
        ++s.generation;
    }
    if (s.surface) SDL_FreeSurface(s.surface);
    if (s.window) {
        SDL_DestroyWindow(s.window);
        VideoSystem::stop();
    }
    s.renderer = nullptr;
    s.surface = nullptr;
    s.window = nullptr;
    // The recorded frames let go of their bitmaps.
    s.recording = FrameList();
    s.shown = FrameList();
    s.recordingNew = false;
    s.windowStale = true;
    s.keepsPicture = false;
    s.kept.forget();
    s.drawnWhole = false;
    s.damage.forget();
    s.presents = 0;
    s.drawnArea = 0;
    s.drawnSoFar = 0;
    s.showDue = false;
}

bool Video::isOpen() { return state().renderer != nullptr; }
SDL_Renderer* Video::renderer() { return state().renderer; }
SDL_Window* Video::window() { return state().window; }
std::uint64_t Video::generation() { return state().generation; }
int Video::width() { return isOpen() ? state().settings.width : 0; }
int Video::height() { return isOpen() ? state().settings.height : 0; }
std::uint32_t Video::background() { return state().settings.background; }

void Video::clear() {
    State& s = state();
    if (!s.renderer) return;
    const std::uint32_t c = s.settings.background;
    if (s.window) {
        s.recording.restart(c);
        s.recordingNew = true;
        return;
    }
    SDL_RenderSetClipRect(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 0xFF);
    SDL_RenderClear(s.renderer);
}

bool Video::recordsFrames() { return state().window != nullptr; }
FrameList& Video::frame() { return state().recording; }

void Video::present() {
    State& s = state();
    if (!s.window || !s.renderer || !s.recordingNew) return;
    s.recordingNew = false;
    // A fading cover moves a step every few frames, not a level every frame.
    BlackCover::roundAlpha(s.recording, s.settings.width, s.settings.height);
    // What the frame needs drawn is found before the last frame is shown, while the driver may
    // still draw it: it then waits only while the game hands it the new frame's draws.
    // What opaque pictures hide is left out before the digests are compared: a change under
    // the market's panel shows nothing new.
    const auto& hidden = s.hidden.find(s.recording, s.settings.width, s.settings.height);
    s.recording.drop(hidden);
    s.hidden.cover().renumber(hidden);
    // The window shows this picture already: nothing is drawn.
    if (!s.windowStale && s.presents > 0 && s.recording.digest() == s.shown.digest()) {
        show();
        return;
    }
    // A window that keeps its picture has only what differs drawn into it, unless it lost
    // its picture or shows the frame scaled.
    const FramePlace place = framePlace(s);
    if (!s.keepsPicture || s.windowStale || s.presents == 0 || !place.pixelForPixel) s.damage.forget();
    s.windowStale = false;
    std::span<const FrameDamage::Piece> region =
        s.damage.measure(s.recording, s.settings.width, s.settings.height, &s.hidden.cover(),
                         [&s](const FrameList::Batch& batch) { return shapeOf(s, s.recording, batch); });
    show();
    startWindowFrame(s, place);
    // Drawn in part, the frame needs the last one in the window's buffer: one that holds
    // another picture has the frame drawn whole.
    const FrameDamage::Piece whole{0, 0, s.settings.width, s.settings.height};
    if (!region.empty() && !s.damage.whole() && !s.kept.holds(s.renderer)) region = {&whole, 1};
    s.drawnWhole = place.pixelForPixel;
    if (!region.empty()) {
        ++s.presents;
        s.drawnArea = region.data() == &whole ? static_cast<double>(whole.width) * whole.height : s.damage.damagedArea();
        s.drawnSoFar += s.drawnArea;
        s.filled.begin(s.renderer);
        s.layers.draw(s.renderer, s.recording, s.settings.width, s.settings.height,
                      [&s](const FrameList::Batch& batch) { return shapeOf(s, s.recording, batch); }, region,
                      &s.hidden.cover());
        s.filled.end(s.renderer);
        // The driver starts on the frame now; the window shows it at the next show().
        SDL_RenderFlush(s.renderer);
        s.driver.handOver();
        s.showDue = true;
    }
    s.shown.swap(s.recording);
}

void Video::show() {
    State& s = state();
    if (!s.showDue || !s.renderer) return;
    s.showDue = false;
    if (s.keepsPicture && s.drawnWhole) s.kept.remember(s.renderer, s.settings.width, s.settings.height);
    else s.kept.forget();
    SDL_RenderPresent(s.renderer);
}

bool Video::drawing() {
    State& s = state();
    return s.showDue && s.driver.busy();
}

void Video::windowChanged() { state().windowStale = true; }
int Video::presents() { return state().presents; }
double Video::drawnArea() { return state().drawnArea; }
double Video::areaDrawnSoFar() { return state().drawnSoFar; }
double Video::pixelsFilledSoFar() { return state().filled.total(); }

int Video::refreshRate() {
    const State& s = state();
    SDL_DisplayMode mode{};
    if (!s.window || SDL_GetWindowDisplayMode(s.window, &mode) != 0) return 0;
    return mode.refresh_rate;
}

Letterbox Video::place() {
    const State& s = state();
    int w = 0, h = 0;
    if (s.window) SDL_GetWindowSize(s.window, &w, &h);
    return Letterbox::fit(s.settings.width, s.settings.height, w, h);
}

namespace {

// The frame is drawn again inside a texture this much larger on every side: a picture that
// reaches past the frame's edge is then drawn there as the window draws it, not cut off a row
// short at the edge of the texture.
constexpr int CAPTURE_MARGIN = 8;

// Draws the window's last frame again, batch by batch, into a texture a margin larger than the
// frame, and reads the frame's part of it: what the window shows, as the window draws each batch.
bool redrawFrame(State& s, std::vector<std::uint32_t>& pixels) {
    SDL_Texture* target = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            s.settings.width + 2 * CAPTURE_MARGIN, s.settings.height + 2 * CAPTURE_MARGIN);
    if (!target) return false;
    bool read = false;
    {
        const IntoTexture into(s.renderer, target);
        if (into.done()) {
            const FrameList& frame = s.recordingNew ? s.recording : s.shown;
            const std::uint32_t c = frame.background();
            SDL_SetRenderDrawColor(s.renderer, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 0xFF);
            SDL_RenderClear(s.renderer);
            std::vector<float> scratch;
            const float m = static_cast<float>(CAPTURE_MARGIN);
            for (const auto& batch : frame.batches()) {
                FrameList::Clip clip = batch.clip;
                clip.x += CAPTURE_MARGIN, clip.y += CAPTURE_MARGIN;
                into.draw(batch, shapeOf(s, frame, batch), m, m, clip, scratch);
            }
            read = into.read({CAPTURE_MARGIN, CAPTURE_MARGIN, s.settings.width, s.settings.height}, pixels.data());
        }
    }
    SDL_DestroyTexture(target);
    return read;
}

}  // namespace

std::shared_ptr<BitmapData> Video::capture() {
    State& s = state();
    if (!s.renderer) return nullptr;
    const int w = s.settings.width, h = s.settings.height;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const bool read = s.window ? redrawFrame(s, pixels)
                               : SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    if (!read) {
        s.lastError = std::string(s.window ? "cannot draw the frame to read it: " : "cannot read the frame: ") + SDL_GetError();
        return nullptr;
    }
    // The frame is what the window shows: opaque everywhere.
    for (auto& p : pixels) p |= 0xFF000000u;
    return BitmapData::fromPixels(w, h, std::move(pixels));
}

bool Video::savePng(const std::string& path) {
    State& s = state();
    auto frame = capture();
    if (!frame) {
        if (!s.renderer) s.lastError = "no frame to save: the window is not open";
        return false;
    }
    if (frame->savePNG(path)) return true;
    s.lastError = BitmapData::lastError();
    return false;
}

const std::string& Video::lastError() { return state().lastError; }

}  // namespace platform
