#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

#include "platform/Audio.h"
#include "platform/EventQueue.h"
#include "platform/Files.h"
#include "platform/SoundChannel.h"

namespace platform {

CORE_REGISTER(Sound) {}

std::shared_ptr<Sound> Sound::create() { return std::make_shared<Sound>(); }

void Sound::fail(const std::string& why) {
    Event e(Event::IO_ERROR);
    e.text = "cannot load sound " + url_ + ": " + why;
    EventQueue::post(self<Sound>(), std::move(e));
}

void Sound::load(const URLRequest& request) {
    url_ = request.url;
    chunk_.reset();
    if (url_.find("://") != std::string::npos) return fail("sounds are read from files only");
    if (!Audio::open()) return fail(Audio::lastError());
    auto bytes = Files::readFile(url_);
    if (!bytes) return fail("no such file");
    if (bytes->empty() || bytes->size() > static_cast<std::size_t>(INT_MAX)) return fail("not a sound file");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) return fail(std::string("not a readable sound (") + Mix_GetError() + ")");
    chunk_.reset(chunk, Mix_FreeChunk);
    Event progress(Event::PROGRESS);
    progress.bytesLoaded = progress.bytesTotal = static_cast<double>(bytes->size());
    EventQueue::post(self<Sound>(), progress);
    EventQueue::post(self<Sound>(), Event(Event::COMPLETE));
}

double Sound::length() const {
    if (!chunk_) return 0;
    const double frames = static_cast<double>(chunk_->alen) / Audio::bytesPerFrame();
    return frames * 1000.0 / Audio::frequency();
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, const SoundTransform& transform) {
    // The device may have been closed (Lib::reset) since the sound was read.
    if (!chunk_ || !Audio::open()) return nullptr;
    return SoundChannel::start(self<Sound>(), chunk_, startMs, loops, transform);
}

}  // namespace platform
