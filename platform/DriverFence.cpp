#include "platform/DriverFence.h"

#include <SDL.h>

#include <string_view>

namespace platform {

namespace {

// The values of OpenGL's sync objects (GL_ARB_sync, core since OpenGL 3.2).
constexpr unsigned SYNC_GPU_COMMANDS_COMPLETE = 0x9117;
constexpr unsigned TIMEOUT_EXPIRED = 0x911B;

template <class Function> Function function(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

void DriverFence::open(SDL_Renderer* renderer) {
    close();
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0)
        return;
    flush_ = function<Flush>("glFlush");
    // The renderer's context is the current one: the extension is asked of it.
    if (!SDL_GL_ExtensionSupported("GL_ARB_sync")) return;
    fenceSync_ = function<FenceSync>("glFenceSync");
    clientWaitSync_ = function<ClientWaitSync>("glClientWaitSync");
    deleteSync_ = function<DeleteSync>("glDeleteSync");
    if (!fenceSync_ || !clientWaitSync_ || !deleteSync_) fenceSync_ = nullptr;
}

void DriverFence::close() {
    dropFence();
    flush_ = nullptr;
    fenceSync_ = nullptr;
    clientWaitSync_ = nullptr;
    deleteSync_ = nullptr;
}

void DriverFence::dropFence() {
    if (fence_ && deleteSync_) deleteSync_(fence_);
    fence_ = nullptr;
}

void DriverFence::handOver() {
    if (flush_) flush_();
    if (!fenceSync_) return;
    dropFence();
    fence_ = fenceSync_(SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool DriverFence::busy() {
    if (!fence_) return false;
    // A failed look counts as done, so that showing the frame waits for it instead of the
    // loop never showing it.
    if (clientWaitSync_(fence_, 0, 0) == TIMEOUT_EXPIRED) return true;
    dropFence();
    return false;
}

}  // namespace platform
