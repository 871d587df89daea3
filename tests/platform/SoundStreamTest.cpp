#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/SoundStream.h"
#include "support/HeadlessPlatform.h"

using platform::SoundStream;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A stream and the mixer's own decoding of the same file, whole, in the device's format:
// what the stream gives a little at a time must be those samples.
class SoundStreamTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(platform::Audio::open()); }

    static SoundStream::Bytes file(const std::string& dir, const std::string& name) {
        platform::Files::setDataDir(dir);
        auto bytes = platform::Files::readFile(name);
        EXPECT_TRUE(bytes) << name;
        return std::make_shared<const Bytes>(bytes ? std::move(*bytes) : Bytes{});
    }
    static SoundStream::Bytes music() { return file(std::string(VELLUMAR_SOURCE_DIR) + "/data", "theme-music.ogg"); }
    static SoundStream::Bytes tone() { return file(VELLUMAR_FIXTURES, "sounds/tone.ogg"); }

    static Bytes wholeDecode(const Bytes& encoded) {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1);
        EXPECT_TRUE(chunk) << Mix_GetError();
        if (!chunk) return {};
        Bytes samples(chunk->abuf, chunk->abuf + chunk->alen);
        Mix_FreeChunk(chunk);
        return samples;
    }

    // What the mixer would take from the stream in `total` bytes, asked for in pieces of
    // uneven size as its buffers wrap.
    static Bytes drain(SoundStream& stream, std::size_t total) {
        Bytes out(total, 0xAB);
        const int frame = platform::Audio::bytesPerFrame();
        std::size_t at = 0;
        for (int piece = 1; at < total; piece = piece % 7 + 1) {
            const auto len = std::min<std::size_t>(total - at, static_cast<std::size_t>(piece * 300 * frame));
            stream.fill(out.data() + at, static_cast<int>(len));
            at += len;
        }
        return out;
    }

    support::HeadlessPlatform platform;
};

bool silent(const Bytes& b, std::size_t from, std::size_t to) {
    return std::all_of(b.begin() + static_cast<std::ptrdiff_t>(from), b.begin() + static_cast<std::ptrdiff_t>(to),
                       [](std::uint8_t v) { return v == 0; });
}

}  // namespace

TEST_F(SoundStreamTest, GivesTheWholeDecodingsSamplesFromTheStartPositionRoundEachLoop) {
    const auto encoded = music();
    const Bytes whole = wholeDecode(*encoded);
    const int frame = platform::Audio::bytesPerFrame();
    SoundStream::Info info;
    ASSERT_TRUE(SoundStream::probe(*encoded, info));
    EXPECT_EQ(info.frames * frame, static_cast<std::int64_t>(whole.size())) << "the headers give the length";

    // 300 ms before the end, played twice: the tail, the same tail again, then silence.
    const auto stream = SoundStream::open(encoded, platform::Audio::frequency(), platform::Audio::channels());
    ASSERT_TRUE(stream);
    const double startMs = info.lengthMs() - 300;
    ASSERT_TRUE(stream->start(startMs, 1));
    const auto startByte = static_cast<std::size_t>(startMs * info.rate / 1000.0) * static_cast<std::size_t>(frame);
    const Bytes tail(whole.begin() + static_cast<std::ptrdiff_t>(startByte), whole.end());
    const Bytes out = drain(*stream, tail.size() * 2 + 4096);
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), out.begin())) << "the first time through";
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), out.begin() + static_cast<std::ptrdiff_t>(tail.size())))
        << "the loop, from the start position again";
    EXPECT_TRUE(silent(out, tail.size() * 2, out.size())) << "and silence once the loops are done";
    EXPECT_TRUE(stream->ended());

    // A channel started again from the beginning of the file reads from the first sample.
    ASSERT_TRUE(stream->start(0, 0));
    const Bytes head = drain(*stream, 20000u * static_cast<std::size_t>(frame));
    EXPECT_TRUE(std::equal(head.begin(), head.end(), whole.begin()));
    EXPECT_FALSE(stream->ended());
}

// tone.ogg is mono at 22050 Hz: the stream converts it to the device's format as the
// mixer's own decoding does.
TEST_F(SoundStreamTest, ConvertsAFileWhoseFormatIsNotTheDevices) {
    const auto encoded = tone();
    const Bytes whole = wholeDecode(*encoded);
    const auto stream = SoundStream::open(encoded, platform::Audio::frequency(), platform::Audio::channels());
    ASSERT_TRUE(stream);
    ASSERT_NE(stream->info().rate, platform::Audio::frequency());
    ASSERT_TRUE(stream->start(0, 0));
    const Bytes out = drain(*stream, whole.size() + 8192);
    ASSERT_TRUE(stream->ended());
    // Where the converted samples end: the last one that is not silence.
    std::size_t end = out.size();
    while (end > 0 && out[end - 1] == 0) --end;
    const auto frame = static_cast<std::size_t>(platform::Audio::bytesPerFrame());
    EXPECT_NEAR(static_cast<double>(end), static_cast<double>(whole.size()), 64.0 * frame) << "as long";
    const auto* got = reinterpret_cast<const std::int16_t*>(out.data());
    const auto* want = reinterpret_cast<const std::int16_t*>(whole.data());
    int far = 0;
    for (std::size_t i = 0; i < std::min(end, whole.size()) / 2; ++i)
        if (std::abs(got[i] - want[i]) > 512) ++far;
    EXPECT_LT(far, 100) << "the same tone";
}

TEST_F(SoundStreamTest, BrokenFilesAreRefusedOrEndInSilence) {
    SoundStream::Info info;
    const auto notVorbis = std::make_shared<const Bytes>(Bytes{'O', 'g', 'g', 'S', 0, 2, 0, 0});
    EXPECT_FALSE(SoundStream::probe(*notVorbis, info));
    EXPECT_FALSE(SoundStream::open(notVorbis, 44100, 2));
    EXPECT_FALSE(SoundStream::open(nullptr, 44100, 2));

    // The first third of a track: its headers read, its samples stop short of the length
    // the whole file has.
    const auto encoded = music();
    ASSERT_TRUE(SoundStream::probe(*encoded, info));
    const auto cut = std::make_shared<const Bytes>(encoded->begin(),
                                                   encoded->begin() + static_cast<std::ptrdiff_t>(encoded->size() / 3));
    const auto stream = SoundStream::open(cut, platform::Audio::frequency(), platform::Audio::channels());
    ASSERT_TRUE(stream);
    ASSERT_TRUE(stream->start(0, 0));
    const Bytes out = drain(*stream, static_cast<std::size_t>(info.frames * platform::Audio::bytesPerFrame()));
    EXPECT_TRUE(stream->ended());
    EXPECT_TRUE(silent(out, out.size() / 2, out.size()));
}
