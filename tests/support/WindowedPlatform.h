#pragma once
// Opens the platform in a window for one test, drawn by OpenGL as a player's window is (Mesa's
// software OpenGL through SDL's off-screen video driver), and resets all of it afterwards.
// Where the machine has no OpenGL to draw with, opened() is false and the test skips itself.
// A frame drawn there goes the window's own way (recorded, then drawn by Video::present), and
// differenceFromBatches() tells how far what the window shows is from the same frame drawn
// batch by batch.

#include <cstdint>
#include <string>

namespace support {

class WindowedPlatform {
public:
    explicit WindowedPlatform(int width = 64, int height = 48, std::uint32_t background = 0x000000);
    ~WindowedPlatform();
    WindowedPlatform(const WindowedPlatform&) = delete;
    WindowedPlatform& operator=(const WindowedPlatform&) = delete;

    bool opened() const { return opened_; }
    const std::string& why() const { return why_; }

    struct Difference {
        int most = 0;      // the largest difference of one colour channel of one pixel
        int x = 0, y = 0;  // where it is
    };
    // What the window shows against the frame it was last given, drawn batch by batch. With
    // a path, the two pictures are written beside it when they differ by more than `allowed`
    // (PATH-window.png and PATH-batches.png), for a person to look at.
    static Difference differenceFromBatches(int allowed = 0, const std::string& path = "");

    // Mesa's OpenGL keeps memory of its own to the end of the program, reachable from its
    // libraries' globals: unloaded when the video closes, that memory would read as leaked.
    // Once called with OpenGL open, the libraries stay loaded instead.
    static void keepOpenGlLoaded();

private:
    bool opened_ = false;
    std::string why_;
};

}  // namespace support
