#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>

#include "core/Trace.h"
#include "platform/Audio.h"
#include "platform/EventQueue.h"
#include "platform/Files.h"
#include "platform/SoundChannel.h"

namespace platform {

CORE_REGISTER(Sound) {}

std::shared_ptr<Sound> Sound::create() { return std::make_shared<Sound>(); }

Sound::~Sound() { forgetDecoded(); }

void Sound::forgetDecoded() const {
    auto& decoded = decodedLongSounds();
    decoded.erase(std::remove(decoded.begin(), decoded.end(), this), decoded.end());
}

std::vector<const Sound*>& Sound::decodedLongSounds() {
    static std::vector<const Sound*> sounds;
    return sounds;
}

void Sound::keepAsPlayedLast() const {
    forgetDecoded();
    auto& decoded = decodedLongSounds();
    decoded.push_back(this);
    std::size_t holding = decoded.size();
    for (auto it = decoded.begin(); holding > DECODED_LONG_SOUNDS && it != decoded.end();) {
        // A sound still on a channel keeps its samples until the channel lets them go.
        const Sound& old = **it;
        if (&old == this || old.chunk_.use_count() > 1) {
            ++it;
            continue;
        }
        old.chunk_.reset();
        it = decoded.erase(it);
        --holding;
    }
}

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
    forgetDecoded();
    chunk_.reset();
    encoded_.clear();
    long_ = false;
    if (url_.find("://") != std::string::npos) return fail("sounds are read from files only");
    if (!Audio::open()) return fail(Audio::lastError());
    auto bytes = Files::readFile(url_);
    if (!bytes) return fail("no such file");
    if (bytes->empty() || bytes->size() > static_cast<std::size_t>(INT_MAX)) return fail("not a sound file");
    const double lengthMs = probedLength(*bytes);
    if (lengthMs < 0) return fail(std::string("not a readable sound (") + Mix_GetError() + ")");
    const auto size = static_cast<double>(bytes->size());
    long_ = lengthMs >= DECODE_AT_ONCE_MS;
    encoded_ = std::move(*bytes);
    encoded_.shrink_to_fit();
    if (long_ && !decode()) return fail(std::string("not a readable sound (") + Mix_GetError() + ")");
    Event progress(Event::PROGRESS);
    progress.bytesLoaded = progress.bytesTotal = size;
    EventQueue::post(self<Sound>(), progress);
    EventQueue::post(self<Sound>(), Event(Event::COMPLETE));
}

bool Sound::decode() const {
    if (chunk_) return true;
    if (encoded_.empty() || !Audio::open()) return false;
    Mix_Chunk* chunk = decodeChunk(encoded_);
    // Its headers read well, but the samples did not: the sound stays silent, and is not
    // decoded again at every play.
    if (!chunk) {
        CORE_TRACE("cannot decode sound " + url_ + ": " + Mix_GetError());
        std::vector<std::uint8_t>().swap(encoded_);
        return false;
    }
    chunk_.reset(chunk, Mix_FreeChunk);
    if (long_) keepAsPlayedLast();
    else std::vector<std::uint8_t>().swap(encoded_);
    return true;
}

double Sound::length() const {
    if (!decode()) return 0;
    const double frames = static_cast<double>(chunk_->alen) / Audio::bytesPerFrame();
    return frames * 1000.0 / Audio::frequency();
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, const SoundTransform& transform) {
    // The device may have been closed (Lib::reset) since the sound was read.
    if (!loaded() || !Audio::open() || !decode()) return nullptr;
    if (long_) keepAsPlayedLast();
    return SoundChannel::start(self<Sound>(), chunk_, startMs, loops, transform);
}

}  // namespace platform
