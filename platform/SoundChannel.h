#pragma once
// One playing of a Sound. Its position and its end are measured on the platform clock
// (Lib::getTimer), so headless runs, whose clock is virtual, hear "soundComplete" at the
// same tick every time; the event arrives through the event pump.

#include <cstdint>
#include <memory>

#include "platform/EventDispatcher.h"
#include "platform/SoundTransform.h"

struct Mix_Chunk;

namespace platform {

class Sound;

class SoundChannel : public EventDispatcher {
public:
    CORE_CLASS(SoundChannel, "platform.SoundChannel", EventDispatcher)

    ~SoundChannel() override;

    // Milliseconds into the sound; stays where it was once stopped or finished.
    double position() const;
    void stop();
    bool playing() const { return playing_; }
    const SoundTransform& soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& transform);

    // Used by Sound::play: null when no mixer channel is free.
    static std::shared_ptr<SoundChannel> start(std::shared_ptr<Sound> sound, std::shared_ptr<Mix_Chunk> chunk,
                                               double startMs, int loops, const SoundTransform& transform);
    // Ends the channels whose time is up and sends their "soundComplete" (the event pump).
    static void pollAll();
    static void reset();  // stops every channel silently

private:
    void finish();
    void applyTransform();
    double elapsed() const;

    std::shared_ptr<Sound> sound_;   // kept while playing
    std::shared_ptr<Mix_Chunk> chunk_;
    Mix_Chunk* segment_ = nullptr;   // the part from the start position, sharing chunk_'s samples
    int mixChannel_ = -1;
    std::uint64_t serial_ = 0;
    double startMs_ = 0;
    double lengthMs_ = 0;
    int loops_ = 0;
    int startClock_ = 0;
    double stoppedAt_ = 0;
    bool playing_ = false;
    SoundTransform transform_;
};

}  // namespace platform
