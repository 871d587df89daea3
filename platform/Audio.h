#pragma once
// The sound device for the platform's own use: SDL_mixer opened once, on first need,
// with the dummy driver when headless or when no real device opens, and the record of
// which channel plays which SoundChannel.

#include <cstdint>
#include <string>

namespace platform {

class Audio {
public:
    static constexpr int CHANNELS = 32;

    // Opens the device when needed; false (with the reason traced) when even the dummy
    // driver fails.
    static bool open();
    // Stops every channel and closes the device and the mixer's decoders; the next open()
    // starts afresh (so does one after a failed open).
    static void close();
    static int frequency();
    static int channels();       // 2 for stereo
    static int bytesPerFrame();  // all channels of one sample (16 bits each)
    static const std::string& lastError();

    // Owners are serial numbers of SoundChannels, so a channel whose sound ended by
    // itself and was taken by another play is never stopped by its old owner.
    static void setOwner(int channel, std::uint64_t owner);
    static bool owns(int channel, std::uint64_t owner);
    static void halt(int channel, std::uint64_t owner);
    static void haltAll();
};

}  // namespace platform
