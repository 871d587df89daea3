#include "platform/SoundChannel.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "core/WalkList.h"
#include "platform/Audio.h"
#include "platform/Lib.h"
#include "platform/Sound.h"
#include "platform/SoundStream.h"

namespace platform {

CORE_REGISTER(SoundChannel) {}

namespace {

// The playing channels. A completion runs game code, which may start and stop channels.
core::WalkList<std::shared_ptr<SoundChannel>>& active() {
    static core::WalkList<std::shared_ptr<SoundChannel>> channels;
    return channels;
}

std::uint64_t nextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

}  // namespace

SoundChannel::~SoundChannel() { release(); }

void SoundChannel::release() {
    if (!segment_) return;
    Audio::halt(mixChannel_, serial_);
    Mix_FreeChunk(segment_);
    segment_ = nullptr;
    // The mixer calls the stream's effect no more once its channel is halted (or the device
    // closed, which halts every channel first).
    stream_.reset();
}

std::shared_ptr<SoundChannel> SoundChannel::make(Sound& sound, double startMs, int loops,
                                                 const SoundTransform& transform) {
    auto c = std::make_shared<SoundChannel>();
    c->lengthMs_ = sound.length();
    c->startMs_ = std::clamp(std::isfinite(startMs) ? startMs : 0.0, 0.0, c->lengthMs_);
    c->loops_ = std::max(loops, 0);
    c->transform_ = transform;
    c->serial_ = nextSerial();
    return c;
}

void SoundChannel::begin(std::shared_ptr<Sound> sound) {
    sound_ = std::move(sound);
    startClock_ = Lib::getTimer();
    playing_ = true;
    applyTransform();
    active().push_back(self<SoundChannel>());
}

std::shared_ptr<SoundChannel> SoundChannel::start(std::shared_ptr<Sound> sound, std::shared_ptr<Mix_Chunk> chunk,
                                                  double startMs, int loops, const SoundTransform& transform) {
    auto c = make(*sound, startMs, loops, transform);
    // The part of the samples from the start position, on a whole frame.
    const int frame = Audio::bytesPerFrame();
    const auto offset = static_cast<Uint32>(std::floor(c->startMs_ * Audio::frequency() / 1000.0)) * frame;
    if (offset < chunk->alen) {
        c->segment_ = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        if (!c->segment_) return nullptr;
        c->mixChannel_ = Mix_PlayChannel(-1, c->segment_, c->loops_);
        if (c->mixChannel_ < 0) return nullptr;  // every channel busy; the destructor frees the segment
        Audio::setOwner(c->mixChannel_, c->serial_);
    }
    c->chunk_ = std::move(chunk);
    c->begin(std::move(sound));
    return c;
}

namespace {

// The silence a streaming mixer channel loops: 1024 frames of up to eight 16-bit channels.
constexpr int SILENT_FRAMES = 1024;
constexpr int MAX_FRAME_BYTES = 16;
Uint8* silence() {
    static Uint8 zeros[SILENT_FRAMES * MAX_FRAME_BYTES] = {};
    return zeros;
}

// The mixer's effect on a streaming channel: the stream's samples replace the silence.
void fillFromStream(int /*channel*/, void* samples, int len, void* stream) {
    static_cast<SoundStream*>(stream)->fill(static_cast<std::uint8_t*>(samples), len);
}

}  // namespace

std::shared_ptr<SoundChannel> SoundChannel::stream(std::shared_ptr<Sound> sound,
                                                   std::shared_ptr<const std::vector<std::uint8_t>> file,
                                                   double startMs, int loops, const SoundTransform& transform) {
    auto c = make(*sound, startMs, loops, transform);
    if (c->startMs_ < c->lengthMs_) {
        auto stream = SoundStream::open(std::move(file), Audio::frequency(), Audio::channels());
        if (!stream || !stream->start(c->startMs_, c->loops_)) return nullptr;
        const int frame = std::min(Audio::bytesPerFrame(), MAX_FRAME_BYTES);
        c->segment_ = Mix_QuickLoad_RAW(silence(), static_cast<Uint32>(SILENT_FRAMES * frame));
        if (!c->segment_) return nullptr;
        // The effect goes on a free channel before the channel starts, so that not one
        // buffer of the silence is heard, and first, so that panning works on the stream.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return nullptr;  // every channel busy
        Mix_UnregisterAllEffects(channel);
        if (!Mix_RegisterEffect(channel, fillFromStream, nullptr, stream.get())) return nullptr;
        if (Mix_PlayChannel(channel, c->segment_, -1) < 0) {
            Mix_UnregisterAllEffects(channel);
            return nullptr;
        }
        c->mixChannel_ = channel;
        c->stream_ = std::move(stream);
        Audio::setOwner(c->mixChannel_, c->serial_);
    }
    c->begin(std::move(sound));
    return c;
}

double SoundChannel::elapsed() const { return static_cast<double>(Lib::getTimer() - startClock_); }

double SoundChannel::position() const {
    if (!playing_) return stoppedAt_;
    const double segment = lengthMs_ - startMs_;
    const double played = elapsed();
    if (segment <= 0 || played >= segment * (loops_ + 1)) return lengthMs_;
    return startMs_ + std::fmod(played, segment);
}

void SoundChannel::stop() {
    if (!playing_) return;
    stoppedAt_ = position();
    playing_ = false;
    release();
    sound_.reset();
    chunk_.reset();
    active().removeIf([this](const std::shared_ptr<SoundChannel>& c) { return c.get() == this; });
}

void SoundChannel::finish() {
    stop();
    stoppedAt_ = lengthMs_;
    dispatchEvent(Event(Event::SOUND_COMPLETE));
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    transform_ = transform;
    applyTransform();
}

void SoundChannel::applyTransform() {
    if (!playing_ || !Audio::owns(mixChannel_, serial_)) return;
    const double volume = std::isfinite(transform_.volume) ? std::clamp(transform_.volume, 0.0, 1.0) : 0.0;
    const double pan = std::isfinite(transform_.pan) ? std::clamp(transform_.pan, -1.0, 1.0) : 0.0;
    Mix_Volume(mixChannel_, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 - pan)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 + pan)));
    Mix_SetPanning(mixChannel_, left, right);
}

void SoundChannel::pollAll() {
    // A channel started by a completion is not polled before the next call.
    active().walk([](const std::shared_ptr<SoundChannel>& c) {
        if (c->playing_ && c->elapsed() >= (c->lengthMs_ - c->startMs_) * (c->loops_ + 1)) c->finish();
    }, core::WalkEnd::AtStart);
}

void SoundChannel::reset() {
    auto channels = std::move(active());
    active().clear();
    for (const auto& c : channels) c->stop();
    Audio::haltAll();
}

}  // namespace platform
