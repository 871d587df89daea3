#pragma once
// An Ogg Vorbis file held in memory, decoded a little at a time into the sound device's
// format (16-bit samples at the device's rate and channel count). A piece of music plays
// from one of these: its samples (ten megabytes a track once decoded) are never held whole,
// only the file's few hundred kilobytes and the decoder's state.
//
// open() and start() run on the game's thread; fill() runs on the audio thread once the
// stream is handed to the mixer, and nothing else touches the stream until the mixer has
// let it go.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct OggVorbis_File;
struct _SDL_AudioStream;

namespace platform {

class SoundStream {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    // What a file's headers say, read without decoding it.
    struct Info {
        int rate = 0;
        int channels = 0;
        std::int64_t frames = 0;
        double lengthMs() const { return rate > 0 ? static_cast<double>(frames) * 1000.0 / rate : 0; }
    };
    // False for bytes that are not an Ogg Vorbis file.
    static bool probe(const std::vector<std::uint8_t>& bytes, Info& info);

    // Null when the bytes are not an Ogg Vorbis file or the conversion to the device's
    // format cannot be set up.
    static std::unique_ptr<SoundStream> open(Bytes bytes, int deviceRate, int deviceChannels);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    const Info& info() const { return info_; }
    // Goes to startMs (on a whole frame) and plays from there, then `loops` more times from
    // the same point. False when the file cannot be read there.
    bool start(double startMs, int loops);
    // Writes the next `len` bytes of device-format samples; silence once the last loop has
    // ended or the file turns out broken.
    void fill(std::uint8_t* out, int len);
    bool ended() const { return ended_; }

    // Where the decoder reads the file: the bytes and how far in.
    struct Source {
        Bytes bytes;
        std::size_t at = 0;
    };

private:
    SoundStream() = default;
    // Decodes up to `len` bytes at the file's own rate and channels, going back to the start
    // position for each loop; 0 once it has all been played.
    long decode(char* out, int len);
    // The same, through the conversion to the device's format.
    int convert(std::uint8_t* out, int len);

    Source source_;
    std::unique_ptr<OggVorbis_File> file_;
    bool fileOpen_ = false;
    Info info_;
    _SDL_AudioStream* converter_ = nullptr;  // only when the file's format is not the device's
    std::vector<char> decoded_;              // the converter's input, decoded ahead
    std::int64_t startFrame_ = 0;
    int loopsLeft_ = 0;
    bool readSinceStart_ = false;  // a loop that gives no samples ends the stream instead
    bool flushed_ = false;
    bool ended_ = false;
};

}  // namespace platform
