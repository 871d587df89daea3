#pragma once
// A sound file (Ogg Vorbis, or anything SDL_mixer decodes) held in memory.
// load() reads the file and checks that it is a sound at once, but its events ("progress",
// then "complete", or "ioError" for a missing or broken file) arrive through the next
// event pump, never from inside load().
//
// A short sound (an effect or an ambient loop) keeps its few encoded kilobytes until it is
// first played or its length is asked, and is decoded then, in a few milliseconds: the
// loader reads dozens of them ahead and a scene plays only some. A long one (music) is
// never decoded whole: it keeps its encoded file, and each channel playing it decodes a
// little at a time as the mixer asks (see SoundStream), so a track costs a few hundred
// kilobytes instead of ten megabytes of samples, and its first play, or its tenth, waits
// for no decoding. Its length comes from the file's headers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/EventDispatcher.h"
#include "platform/SoundTransform.h"
#include "platform/URLRequest.h"

struct Mix_Chunk;

namespace platform {

class SoundChannel;

class Sound : public EventDispatcher {
public:
    CORE_CLASS(Sound, "platform.Sound", EventDispatcher)

    static std::shared_ptr<Sound> create();

    // A file named as Files names it (relative to the data folder).
    void load(const URLRequest& request);
    // Sounds at least this long (Ogg Vorbis ones) are decoded while they play.
    static constexpr double STREAM_FROM_MS = 10000;

    bool loaded() const { return encoded_ != nullptr || chunk_ != nullptr; }
    // Whether the samples are decoded (a short sound not played yet is not, a long one never).
    bool decoded() const { return chunk_ != nullptr; }
    const std::string& url() const { return url_; }
    double length();  // milliseconds; 0 until loaded

    // Plays from startMs, then `loops` more times from the same point. Null when the
    // sound is not loaded or every mixer channel is busy.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, const SoundTransform& transform = {});

private:
    void fail(const std::string& why);
    // Decodes the encoded file into chunk_ when it is not decoded yet; false when it cannot be.
    bool decode();

    std::string url_;
    std::shared_ptr<const std::vector<std::uint8_t>> encoded_;  // the file as read; shared with streams
    std::shared_ptr<Mix_Chunk> chunk_;                           // shared with the channels that play it
    bool streamed_ = false;                                      // a long sound: never decoded whole
    double streamedLengthMs_ = 0;                                // from its headers
};

}  // namespace platform
