#pragma once
// One playing of a Sound. Its position and its end are measured on the platform clock
// (Lib::getTimer), so headless runs, whose clock is virtual, hear "soundComplete" at the
// same tick every time; the event arrives through the event pump.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/EventDispatcher.h"
#include "platform/SoundTransform.h"

struct Mix_Chunk;

namespace platform {

class Sound;
class SoundStream;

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
    // The same for a long sound, decoded from its file a little at a time while it plays;
    // null too when the file cannot be read from startMs.
    static std::shared_ptr<SoundChannel> stream(std::shared_ptr<Sound> sound,
                                                std::shared_ptr<const std::vector<std::uint8_t>> file,
                                                double startMs, int loops, const SoundTransform& transform);
    // Ends the channels whose time is up and sends their "soundComplete" (the event pump).
    static void pollAll();
    static void reset();  // stops every channel silently

private:
    static std::shared_ptr<SoundChannel> make(Sound& sound, double startMs, int loops,
                                              const SoundTransform& transform);
    // Starts the clock and lists the channel with those playing.
    void begin(std::shared_ptr<Sound> sound);
    void release();  // stops the mixer channel, then frees what it was reading
    void finish();
    void applyTransform();
    double elapsed() const;

    std::shared_ptr<Sound> sound_;   // kept while playing
    std::shared_ptr<Mix_Chunk> chunk_;
    // What the mixer channel plays: the part of chunk_ from the start position, sharing its
    // samples, or for a stream a short silence looped for ever that the stream writes over.
    Mix_Chunk* segment_ = nullptr;
    std::unique_ptr<SoundStream> stream_;  // read by the audio thread until the mixer channel halts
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
