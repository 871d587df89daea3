#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <system_error>

#include "core/Trace.h"
#include "platform/Audio.h"
#include "platform/EventQueue.h"
#include "platform/Files.h"
#include "platform/SoundChannel.h"

namespace platform {

CORE_REGISTER(Sound) {}

std::shared_ptr<Sound> Sound::create() { return std::make_shared<Sound>(); }

namespace {
// The background decodes under way, so that the device is not closed under one.
std::mutex& loadsMutex() {
    static std::mutex m;
    return m;
}
std::condition_variable& loadsDone() {
    static std::condition_variable c;
    return c;
}
int backgroundLoads = 0;
}  // namespace

Sound::~Sound() {
    if (pending_.valid()) pending_.wait();
    forgetDecoded();
}

void Sound::forgetDecoded() {
    auto& decoded = decodedLongSounds();
    decoded.erase(std::remove(decoded.begin(), decoded.end(), this), decoded.end());
}

std::vector<Sound*>& Sound::decodedLongSounds() {
    // Never destroyed: a sound still held at exit (by an event waiting in the queue) takes
    // itself off the list when it goes, which may be after this file's statics are gone.
    static auto* const sounds = new std::vector<Sound*>();
    return *sounds;
}

void Sound::keepAsPlayedLast() {
    forgetDecoded();
    auto& decoded = decodedLongSounds();
    decoded.push_back(this);
    std::size_t holding = decoded.size();
    for (auto it = decoded.begin(); holding > DECODED_LONG_SOUNDS && it != decoded.end();) {
        // A sound still on a channel keeps its samples until the channel lets them go.
        Sound& old = **it;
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

bool Sound::readForLoad(const URLRequest& request) {
    url_ = request.url;
    if (pending_.valid()) pending_.wait();  // a restarted load: the old one is dropped
    pending_ = {};
    forgetDecoded();
    chunk_.reset();
    encoded_.clear();
    long_ = false;
    const auto failed = [this](const std::string& why) {
        fail(why);
        return false;
    };
    if (url_.find("://") != std::string::npos) return failed("sounds are read from files only");
    if (!Audio::open()) return failed(Audio::lastError());
    auto bytes = Files::readFile(url_);
    if (!bytes) return failed("no such file");
    if (bytes->empty() || bytes->size() > static_cast<std::size_t>(INT_MAX)) return failed("not a sound file");
    const double lengthMs = probedLength(*bytes);
    if (lengthMs < 0) return failed(std::string("not a readable sound (") + Mix_GetError() + ")");
    long_ = lengthMs >= DECODE_AT_ONCE_MS;
    encoded_ = std::move(*bytes);
    encoded_.shrink_to_fit();
    return true;
}

void Sound::postLoaded() {
    Event progress(Event::PROGRESS);
    progress.bytesLoaded = progress.bytesTotal = static_cast<double>(encoded_.size());
    EventQueue::post(self<Sound>(), progress);
    EventQueue::post(self<Sound>(), Event(Event::COMPLETE));
}

void Sound::load(const URLRequest& request) {
    if (!readForLoad(request)) return;
    if (long_ && !decode()) return fail(std::string("not a readable sound (") + Mix_GetError() + ")");
    postLoaded();
}

void Sound::loadInBackground(const URLRequest& request) {
    if (!readForLoad(request)) return;
    // A short sound waits encoded until it is played, as load leaves it.
    if (!long_) return postLoaded();
    const auto data = std::make_shared<const std::vector<std::uint8_t>>(encoded_);
    const auto decodeWhole = [data] {
        Decoded d;
        if (Mix_Chunk* chunk = decodeChunk(*data)) d.chunk.reset(chunk, Mix_FreeChunk);
        // Read on the thread that decoded: SDL keeps its error text per thread.
        else d.error = std::string("not a readable sound (") + Mix_GetError() + ")";
        return d;
    };
    const auto counted = [](int change) {
        const std::lock_guard lock(loadsMutex());
        backgroundLoads += change;
        loadsDone().notify_all();
    };
    counted(1);
    try {
        pending_ = std::async(std::launch::async, [decodeWhole, counted] {
            Decoded d = decodeWhole();
            counted(-1);
            return d;
        });
    } catch (const std::system_error&) {
        // No thread to be had: decoded here, as load does.
        counted(-1);
        std::promise<Decoded> done;
        done.set_value(decodeWhole());
        pending_ = done.get_future();
    }
}

void Sound::collect() {
    if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Decoded d = pending_.get();
    if (!d.chunk) {
        std::vector<std::uint8_t>().swap(encoded_);
        return fail(d.error);
    }
    chunk_ = std::move(d.chunk);
    keepAsPlayedLast();
    postLoaded();
}

void Sound::waitForBackgroundLoads() {
    std::unique_lock lock(loadsMutex());
    loadsDone().wait(lock, [] { return backgroundLoads == 0; });
}

bool Sound::loaded() {
    collect();
    return !pending_.valid() && (chunk_ != nullptr || !encoded_.empty());
}

bool Sound::decode() {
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

double Sound::length() {
    if (!loaded() || !decode()) return 0;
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
