#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

#include "core/Trace.h"
#include "platform/Audio.h"
#include "platform/EventQueue.h"
#include "platform/Files.h"
#include "platform/SoundChannel.h"
#include "platform/SoundStream.h"

namespace platform {

CORE_REGISTER(Sound) {}

std::shared_ptr<Sound> Sound::create() { return std::make_shared<Sound>(); }

void Sound::fail(const std::string& why) {
    Event e(Event::IO_ERROR);
    e.text = "cannot load sound " + url_ + ": " + why;
    EventQueue::post(self<Sound>(), std::move(e));
}

namespace {

// The length of an encoded sound in milliseconds, read from its headers without decoding
// it; negative for bytes that are not a sound.
double probedLength(const std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music) return -1;
    const double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    return seconds < 0 ? 0 : seconds * 1000;
}

Mix_Chunk* decodeChunk(const std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

}  // namespace

void Sound::load(const URLRequest& request) {
    url_ = request.url;
    chunk_.reset();
    encoded_.reset();
    streamed_ = false;
    streamedLengthMs_ = 0;
    if (url_.find("://") != std::string::npos) return fail("sounds are read from files only");
    if (!Audio::open()) return fail(Audio::lastError());
    auto bytes = Files::readFile(url_);
    if (!bytes) return fail("no such file");
    if (bytes->empty() || bytes->size() > static_cast<std::size_t>(INT_MAX)) return fail("not a sound file");
    const double lengthMs = probedLength(*bytes);
    if (lengthMs < 0) return fail(std::string("not a readable sound (") + Mix_GetError() + ")");
    // A long sound in another format than Ogg Vorbis is decoded whole, as a short one.
    SoundStream::Info info;
    if (lengthMs >= STREAM_FROM_MS && SoundStream::probe(*bytes, info)) {
        streamed_ = true;
        streamedLengthMs_ = info.lengthMs();
    }
    bytes->shrink_to_fit();
    encoded_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
    Event progress(Event::PROGRESS);
    progress.bytesLoaded = progress.bytesTotal = static_cast<double>(encoded_->size());
    EventQueue::post(self<Sound>(), progress);
    EventQueue::post(self<Sound>(), Event(Event::COMPLETE));
}

bool Sound::decode() {
    if (chunk_) return true;
    if (!encoded_ || !Audio::open()) return false;
    Mix_Chunk* chunk = decodeChunk(*encoded_);
    encoded_.reset();
    // Its headers read well, but the samples did not: the sound stays silent, and is not
    // decoded again at every play.
    if (!chunk) {
        CORE_TRACE("cannot decode sound " + url_ + ": " + Mix_GetError());
        return false;
    }
    chunk_.reset(chunk, Mix_FreeChunk);
    return true;
}

double Sound::length() {
    if (streamed_) return streamedLengthMs_;
    if (!decode()) return 0;
    const double frames = static_cast<double>(chunk_->alen) / Audio::bytesPerFrame();
    return frames * 1000.0 / Audio::frequency();
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, const SoundTransform& transform) {
    // The device may have been closed (Lib::reset) since the sound was read.
    if (!loaded() || !Audio::open()) return nullptr;
    if (streamed_) return SoundChannel::stream(self<Sound>(), encoded_, startMs, loops, transform);
    if (!decode()) return nullptr;
    return SoundChannel::start(self<Sound>(), chunk_, startMs, loops, transform);
}

}  // namespace platform
