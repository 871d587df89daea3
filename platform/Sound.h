#pragma once
// A sound file (Ogg Vorbis, or anything SDL_mixer decodes) held decoded in memory.
// load() reads the file and checks that it is a sound at once, but its events ("progress",
// then "complete", or "ioError" for a missing or broken file) arrive through the next
// event pump, never from inside load().
//
// A short sound (an effect or an ambient loop) keeps its few encoded kilobytes until it is
// first played or its length is asked, and is decoded then, in a few milliseconds: the
// loader reads dozens of them ahead and a scene plays only some. A long one (music) is
// decoded at once, so that its first play costs no more than any other, and keeps its
// encoded file too: only the few long sounds played last keep their samples, the others
// let theirs go once no channel plays them and decode again when next played, so that a
// long game holds a few tracks' samples, not every track it ever played.
//
// loadInBackground() reads the file at once and, for a long sound, decodes it on a worker
// thread: a piece of music asked for ahead of its first play, whose decoding takes a large
// part of a second. Until it is decoded the sound is not loaded and plays nothing; its
// events come after the first call that finds it decoded.

#include <cstddef>
#include <cstdint>
#include <future>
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
    ~Sound() override;

    // A file named as Files names it (relative to the data folder).
    void load(const URLRequest& request);
    // Sounds at least this long are decoded as soon as they are read.
    static constexpr double DECODE_AT_ONCE_MS = 10000;
    // How many long sounds keep their samples while no channel plays them.
    static constexpr std::size_t DECODED_LONG_SOUNDS = 2;

    void loadInBackground(const URLRequest& request);
    // Waits until no sound is being decoded in the background: the device and the decoders
    // are closed only then.
    static void waitForBackgroundLoads();

    bool loaded();
    // Whether the samples are decoded (a short sound not played yet is not).
    bool decoded() const { return chunk_ != nullptr; }
    const std::string& url() const { return url_; }
    double length();  // milliseconds; 0 until loaded

    // Plays from startMs, then `loops` more times from the same point. Null when the
    // sound is not loaded or every mixer channel is busy.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, const SoundTransform& transform = {});

private:
    // What a background decode gave: the samples, or why there are none.
    struct Decoded {
        std::shared_ptr<Mix_Chunk> chunk;
        std::string error;
    };
    // Starts a load: the file read and found to be a sound; false, the failure posted, when not.
    bool readForLoad(const URLRequest& request);
    void postLoaded();
    // Takes a background decode that is done.
    void collect();
    void fail(const std::string& why);
    // Decodes the encoded file into chunk_ when it is not decoded yet; false when it cannot be.
    bool decode();
    // Makes this long sound the one played last, and lets the samples of the long sounds
    // played longest ago go while more than DECODED_LONG_SOUNDS hold theirs.
    void keepAsPlayedLast();
    void forgetDecoded();  // takes this sound off the list of decoded long sounds

    static std::vector<Sound*>& decodedLongSounds();  // played longest ago first

    std::string url_;
    std::vector<std::uint8_t> encoded_;  // the file as read, until it is decoded
    std::shared_ptr<Mix_Chunk> chunk_;   // shared with the channels that play it
    bool long_ = false;                  // keeps encoded_ to decode again later
    std::future<Decoded> pending_;       // a background decode under way
};

}  // namespace platform
