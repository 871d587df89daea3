#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <cstdio>

#include "core/Trace.h"

namespace platform {

namespace {

struct State {
    bool mixerStarted = false;  // Mix_Init was called
    bool open = false;
    bool failed = false;
    int frequency = 44100;
    int channels = 2;
    int bytesPerFrame = 4;
    std::array<std::uint64_t, Audio::CHANNELS> owners{};
    std::string lastError;
};

State& state() {
    static State s;
    return s;
}

// What ALSA calls with each of its own errors; by default it prints them, eight lines on a
// machine without a sound card before the game could say it plays silent. The game reports a
// device it cannot open itself, so this says nothing.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// SDL loads ALSA when its sound starts, as the driver to try when no sound server answers: from
// then on ALSA's errors go to the handler above.
void quietenAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(quietAlsaError);
    dlclose(alsa);
}

bool tryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    quietenAlsa();
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

bool Audio::open() {
    State& s = state();
    if (s.open) return true;
    if (s.failed) return false;
    Mix_Init(MIX_INIT_OGG);
    s.mixerStarted = true;
    bool ok = tryOpen();
    if (!ok) {
        // No sound device: the game still runs, silently, and says so once.
        CORE_TRACE(std::string("no sound device (") + Mix_GetError() + "), playing silently");
        std::fprintf(stderr, "No sound device (%s): the game plays silent.\n", Mix_GetError());
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ok = tryOpen();
    }
    if (!ok) {
        s.failed = true;
        s.lastError = std::string("cannot open the sound device: ") + Mix_GetError();
        CORE_TRACE(s.lastError);
        return false;
    }
    Mix_AllocateChannels(CHANNELS);
    Uint16 format = 0;
    Mix_QuerySpec(&s.frequency, &format, &s.channels);
    s.bytesPerFrame = s.channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    s.open = true;
    return true;
}

void Audio::close() {
    State& s = state();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (s.mixerStarted) Mix_Quit();
    s = State{};
}

int Audio::frequency() { return state().frequency; }
int Audio::channels() { return state().channels; }
int Audio::bytesPerFrame() { return state().bytesPerFrame; }
const std::string& Audio::lastError() { return state().lastError; }

void Audio::setOwner(int channel, std::uint64_t owner) {
    if (channel >= 0 && channel < CHANNELS) state().owners[static_cast<std::size_t>(channel)] = owner;
}

bool Audio::owns(int channel, std::uint64_t owner) {
    return channel >= 0 && channel < CHANNELS && state().owners[static_cast<std::size_t>(channel)] == owner;
}

void Audio::halt(int channel, std::uint64_t owner) {
    if (!state().open || !owns(channel, owner)) return;
    Mix_HaltChannel(channel);
    state().owners[static_cast<std::size_t>(channel)] = 0;
}

void Audio::haltAll() {
    if (state().open) Mix_HaltChannel(-1);
    state().owners.fill(0);
}

}  // namespace platform
