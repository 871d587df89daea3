#pragma once
// A sound file (Ogg Vorbis, or anything SDL_mixer decodes) held decoded in memory.
// load() reads and decodes it at once, but its events ("progress", then "complete", or
// "ioError" for a missing or broken file) arrive through the next event pump, never from
// inside load().

#include <memory>
#include <string>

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
    bool loaded() const { return chunk_ != nullptr; }
    const std::string& url() const { return url_; }
    double length() const;  // milliseconds; 0 until loaded

    // Plays from startMs, then `loops` more times from the same point. Null when the
    // sound is not loaded or every mixer channel is busy.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, const SoundTransform& transform = {});

private:
    void fail(const std::string& why);

    std::string url_;
    std::shared_ptr<Mix_Chunk> chunk_;  // shared with the channels that play it
};

}  // namespace platform
