/*
 * Remembers in one process-wide flag whether SDL's video is up, so repeated starts and stops are
 * harmless.
 */
#include "platform/VideoSystem.h"

#include <SDL.h>

namespace platform {

namespace {

constexpr int kTries = 5;
constexpr Uint32 kPauseMs = 100;

bool& running() {
    static bool started = false;
    return started;
}

}  // namespace

bool VideoSystem::start() {
    // Five failed tries take four pauses, 400 ms, besides SDL's own time.
    for (int attempt = 0; !running() && attempt < kTries; ++attempt) {
        if (attempt > 0) SDL_Delay(kPauseMs);
        running() = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    return running();
}

void VideoSystem::stop() {
    if (running()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    running() = false;
}

}  // namespace platform
