#include "platform/SoundChannel.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "core/WalkList.h"
#include "platform/Audio.h"
#include "platform/Lib.h"
#include "platform/Sound.h"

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

SoundChannel::~SoundChannel() {
    if (segment_) {
        Audio::halt(mixChannel_, serial_);
        Mix_FreeChunk(segment_);
    }
}

std::shared_ptr<SoundChannel> SoundChannel::start(std::shared_ptr<Sound> sound, std::shared_ptr<Mix_Chunk> chunk,
                                                  double startMs, int loops, const SoundTransform& transform) {
    auto c = std::make_shared<SoundChannel>();
    c->lengthMs_ = sound->length();
    c->startMs_ = std::clamp(std::isfinite(startMs) ? startMs : 0.0, 0.0, c->lengthMs_);
    c->loops_ = std::max(loops, 0);
    c->transform_ = transform;
    c->serial_ = nextSerial();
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
    c->sound_ = std::move(sound);
    c->chunk_ = std::move(chunk);
    c->startClock_ = Lib::getTimer();
    c->playing_ = true;
    c->applyTransform();
    active().push_back(c);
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
    if (segment_) {
        Audio::halt(mixChannel_, serial_);
        Mix_FreeChunk(segment_);
        segment_ = nullptr;
    }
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
