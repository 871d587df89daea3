#pragma once
// The frame the game draws into, for the platform's own use: a window with a renderer
// (windowed) or SDL's software renderer on an off-screen surface (headless). Headless, the
// game's drawing goes into the off-screen frame as it comes. In a window it is recorded
// (a FrameList) and drawn straight into the window once the frame is complete, and only when
// it shows something else than the window does; a screenshot draws the recorded frame again
// into a texture of the frame's size and reads that, so it shows what the window shows.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/FrameList.h"
#include "platform/Letterbox.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class BitmapData;

class Video {
public:
    struct Settings {
        int width = 0;
        int height = 0;
        bool headless = true;
        bool hardware = true;
        bool vsync = false;
        bool fullScreen = false;
        bool countPixels = false;  // the pixels each frame fills are counted (FilledPixels)
        std::string title;
        std::string iconPath;
        std::uint32_t background = 0;  // 0xRRGGBB
    };

    // Throws std::runtime_error when the window or renderer cannot be made.
    static void open(const Settings& settings);
    static void close();
    static bool isOpen();

    static SDL_Renderer* renderer();
    static SDL_Window* window();  // null when headless
    // Changes whenever a renderer is made, so textures of an older one are never used.
    static std::uint64_t generation();
    static int width();
    static int height();
    static std::uint32_t background();

    static void clear();    // the whole frame to the background colour
    // Whether drawing is recorded into frame() (a window) or done at once (headless).
    static bool recordsFrames();
    // The window's frame being recorded since the last clear.
    static FrameList& frame();
    // Draws the recorded frame into the window, letterboxed when the window has another shape
    // (nothing to do headless), and hands it to the driver; show() puts it in the window. A
    // frame that shows what the window shows already is not drawn, unless the window changed
    // since (see windowChanged). Where the window keeps its picture, only what changed is drawn,
    // unless its buffer was found to hold another picture (KeptPicture). A frame drawn and not
    // yet shown is shown first.
    static void present();
    // Puts the frame present() drew last in the window, once the driver has drawn it (waiting
    // for it if need be). Drawing in software, the driver draws a frame on a thread of its own:
    // the game loop shows the frame once drawing() says it is done, and ticks meanwhile.
    static void show();
    // Whether the driver is still drawing the frame present() handed it last; never waits for
    // it. False headless, once the frame is shown, and where the driver cannot tell.
    static bool drawing();
    // The window was uncovered, resized or otherwise changed: the next frame is shown
    // whatever it holds.
    static void windowChanged();
    // Frames shown in the window since it opened.
    static int presents();
    // The pixels of the frame the last frame shown drew: where the window keeps its picture,
    // only the parts that changed are drawn.
    static double drawnArea();
    // Since the window opened: the area drawnArea() gave, frame after frame, and the pixels the
    // driver filled (counted only when the settings ask; a frame's count comes once it is shown).
    static double areaDrawnSoFar();
    static double pixelsFilledSoFar();
    // The refresh rate of the display the window is on, in frames a second; 0 when there
    // is no window or the display does not tell.
    static int refreshRate();
    // Where the frame stands in the window, in the window's own (mouse) coordinates.
    // Without a window (headless) positions are frame pixels already: it maps them as they are.
    static Letterbox place();

    // The frame as it stands: headless the off-screen frame; in a window the last frame
    // recorded, drawn again into a texture of the frame's size.
    static std::shared_ptr<BitmapData> capture();
    // Writes the frame as a PNG; false with the reason in lastError() when it fails.
    static bool savePng(const std::string& path);
    static const std::string& lastError();
};

}  // namespace platform
