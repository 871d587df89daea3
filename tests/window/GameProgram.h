#pragma once
// The game's program of the build the tests belong to, and the environment that puts it on a
// virtual display with the X11 video driver.

#include <filesystem>
#include <string>
#include <vector>

namespace window {

inline std::filesystem::path gameProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "src" / "vellumar";
}

// Xvfb has no GPU: the game draws in software there in any case, and asking Mesa for GL
// first (for the renderer or for the window's buffer) leaves Mesa's allocations behind at exit.
inline std::vector<std::string> onDisplay(const std::string& display) {
    return {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
            "SDL_FRAMEBUFFER_ACCELERATION=0"};
}

}  // namespace window
