/*
 * Plays a short effect and a long track through the mixer and checks events, positions, panning
 * and limits. Two clocks are at work. Positions and completions follow the platform's clock, which
 * a test moves with advance(), ten milliseconds a step; what reaches the device is mixed in real
 * time on the audio thread, where DeviceOutput watches it. loadTone() gives the effect, while the
 * track is loaded after switching the data folder to the source tree. Load and completion events
 * arrive through the pump, so a test pumps or advances before it looks for them.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "platform/Sound.h"
#include "platform/SoundChannel.h"
#include "support/HeadlessPlatform.h"

using platform::Event;
using platform::Lib;
using platform::Sound;

namespace {

// tone.ogg: a 250 ms tone, made for these tests.
constexpr double kToneMs = 250;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Files::setDataDir(VELLUMAR_FIXTURES); }

    // Listeners are added before load(), and they hold the bare pointer: the vector must outlive
    // the sound's events. The sound can be played at once; it is the events that wait for a pump.
    std::shared_ptr<Sound> loadTone(std::vector<std::string>* events = nullptr) {
        auto s = Sound::create();
        if (events)
            for (const char* type : {Event::PROGRESS, Event::COMPLETE, Event::IO_ERROR})
                s->addEventListener(type, [events](const Event& e) { events->push_back(e.type); });
        s->load(platform::URLRequest("sounds/tone.ogg"));
        return s;
    }

    support::HeadlessPlatform platform;
};

// What the mixer sends to the device, watched from the audio thread while this lives.
class DeviceOutput {
public:
    enum Side { BOTH = 0, LEFT = 1, RIGHT = 2 };
    DeviceOutput() {
        forget();
        Mix_SetPostMix(watch, nullptr);
    }
    // The mixer has a single post-mix hook, so one watcher may live at a time; a copy's destructor
    // would take the hook from the original.
    ~DeviceOutput() { Mix_SetPostMix(nullptr, nullptr); }
    DeviceOutput(const DeviceOutput&) = delete;
    DeviceOutput& operator=(const DeviceOutput&) = delete;

    // Whether a sample that is not silence comes within a second, leaving out the buffers
    // mixed before the call.
    bool heard(Side side = BOTH) const {
        // Real time, since the audio thread does not follow the platform's clock. A channel just
        // stopped or turned down may still be heard in these 100 ms; forget() then drops what they
        // recorded.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        forget();
        // LEFT rules out the second term and RIGHT the first, so one side is asked alone; BOTH is
        // content with either.
        const auto loud = [side] {
            return (side != RIGHT && loudest_[0] > 0) || (side != LEFT && loudest_[1] > 0);
        };
        // The wait ends soon after a loud sample, so silence is the slow answer: it takes the
        // whole 100 times 10 ms.
        for (int i = 0; i < 100 && !loud(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return loud();
    }

private:
    static void forget() {
        for (auto& peak : loudest_) peak = 0;
    }
    // The device is stereo 16-bit: left and right samples in turn.
    static void watch(void*, Uint8* stream, int len) {
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        // len is in bytes, two to a sample; even samples are left and odd ones right.
        for (int i = 0; i < len / 2; ++i) {
            const int v = std::abs(static_cast<int>(samples[i]));
            auto& peak = loudest_[static_cast<std::size_t>(i % 2)];
            if (v > peak) peak = v;
        }
    }
    // Static because the hook is a plain function and is given no object; atomic because the audio
    // thread writes while the test reads and clears.
    static inline std::array<std::atomic<int>, 2> loudest_{};
};

}  // namespace

TEST_F(SoundTest, LoadEventsArriveThroughThePump) {
    std::vector<std::string> events;
    auto s = loadTone(&events);
    EXPECT_TRUE(events.empty());  // never from inside load
    Lib::pump();
    EXPECT_EQ(events, (std::vector<std::string>{"progress", "complete"}));
    EXPECT_NEAR(s->length(), kToneMs, 1);

    struct Case {
        const char* what;
        std::string path;
        const char* reason;
    } cases[] = {
        {"missing", "sounds/missing.ogg", "no such file"},
        {"not a sound", "broken.ogg", "not a readable sound"},
        {"a web address", "http://127.0.0.1/x.ogg", "files only"},
    };
    const auto dir = std::filesystem::path(testing::TempDir()) / ("sounds-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The first four bytes are an Ogg file's mark, the rest is not: the file is found and then
    // fails as a sound. It lies in the save folder, so loading must look there as well as in the
    // data folder.
    std::ofstream(dir / "broken.ogg") << "OggS but not really";
    platform::Files::setSaveDir(dir.string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bad = Sound::create();
        std::string error;
        bad->addEventListener(Event::IO_ERROR, [&](const Event& e) { error = e.text; });
        bad->load(platform::URLRequest(c.path));
        EXPECT_TRUE(error.empty());
        Lib::pump();
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(bad->play());
    }
    std::filesystem::remove_all(dir);
}

TEST_F(SoundTest, AShortSoundWaitsEncodedUntilPlayed) {
    auto tone = loadTone();
    Lib::pump();
    EXPECT_TRUE(tone->loaded());
    EXPECT_FALSE(tone->decoded()) << "an effect read ahead holds its file only";
    auto channel = tone->play();
    ASSERT_TRUE(channel) << "and plays at its first request";
    EXPECT_TRUE(tone->decoded());
    EXPECT_TRUE(channel->playing());
    EXPECT_NEAR(tone->length(), kToneMs, 1);
}

// A track is decoded by each channel that plays it, a little at a time on the audio
// thread: the sound holds its file only, however many channels play it and from wherever.
TEST_F(SoundTest, MusicStreamsAsItPlaysAndKeepsNoDecodedSamples) {
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    std::vector<std::string> events;
    auto theme = Sound::create();
    for (const char* type : {Event::PROGRESS, Event::COMPLETE, Event::IO_ERROR})
        theme->addEventListener(type, [&events](const Event& e) { events.push_back(e.type); });
    theme->load(platform::URLRequest("theme-music.ogg"));
    EXPECT_TRUE(events.empty());
    Lib::pump();
    EXPECT_EQ(events, (std::vector<std::string>{"progress", "complete"}));
    const double length = theme->length();
    EXPECT_GE(length, Sound::STREAM_FROM_MS) << "from the file's headers";

    const DeviceOutput output;
    const auto heard = [&output] { return output.heard(); };

    auto whole = theme->play();
    // Two passes over the last 300 ms, 600 ms in all: the second number counts repeats, not plays.
    auto tail = theme->play(length - 300, 1);
    ASSERT_TRUE(whole);
    ASSERT_TRUE(tail) << "two channels of one track at once";
    EXPECT_FALSE(theme->decoded());
    EXPECT_TRUE(heard()) << "the stream's samples reach the device";
    bool tailDone = false;
    tail->addEventListener(Event::SOUND_COMPLETE, [&](const Event&) { tailDone = true; });
    // heard() took real time only, so the platform's clock still stands where play() was called:
    // ten steps make 100 ms for both channels.
    support::HeadlessPlatform::advance(10);
    EXPECT_EQ(whole->position(), 100);
    EXPECT_NEAR(tail->position(), length - 200, 0.5);
    // 500 ms in: 200 ms into the second pass, so 100 ms short of the end.
    support::HeadlessPlatform::advance(40);
    EXPECT_NEAR(tail->position(), length - 100, 0.5) << "round again from the start position";
    // 590 ms is short of the 600, and two steps more, 610, are past it.
    support::HeadlessPlatform::advance(9);
    EXPECT_FALSE(tailDone);
    support::HeadlessPlatform::advance(2);
    EXPECT_TRUE(tailDone) << "after 300 ms twice";
    EXPECT_TRUE(whole->playing());
    whole->stop();
    EXPECT_FALSE(heard()) << "a stopped stream is silent";
    EXPECT_FALSE(theme->decoded());
}

// The stream's samples go through the channel's volume and panning as a decoded sound's do.
TEST_F(SoundTest, AStreamIsPannedAndSetInVolume) {
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    auto theme = Sound::create();
    theme->load(platform::URLRequest("theme-music.ogg"));
    // DeviceOutput tells the sides apart by even and odd samples, which needs a device of two
    // channels.
    ASSERT_EQ(platform::Audio::channels(), 2);
    const DeviceOutput output;
    auto left = theme->play(0, 0, platform::SoundTransform{1, -1});
    ASSERT_TRUE(left);
    EXPECT_TRUE(output.heard(DeviceOutput::LEFT));
    EXPECT_FALSE(output.heard(DeviceOutput::RIGHT)) << "panned hard left";
    left->setSoundTransform(platform::SoundTransform{0, 0});
    EXPECT_FALSE(output.heard()) << "at volume 0";
}

TEST_F(SoundTest, ChannelPlaysOnThePlatformClockAndCompletes) {
    auto s = loadTone();
    auto channel = s->play(0, 0, platform::SoundTransform{0.5, -1});
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->soundTransform().pan, -1);
    int completedAt = -1;
    channel->addEventListener(Event::SOUND_COMPLETE, [&](const Event&) { completedAt = Lib::getTimer(); });
    support::HeadlessPlatform::advance(10);
    EXPECT_EQ(channel->position(), 100);
    // 26 steps reach 260, a pump past the end, so that 250 shows the completion came at the
    // earlier one.
    support::HeadlessPlatform::advance(16);
    EXPECT_EQ(completedAt, 250);  // delivered by the first pump at or after its end
    EXPECT_FALSE(channel->playing());
    EXPECT_NEAR(channel->position(), kToneMs, 1);

    // From a start position, with one loop: (250 - 200) · 2 ms.
    auto looped = s->play(200, 1);
    const int started = Lib::getTimer();
    int loopedEnd = -1;
    looped->addEventListener(Event::SOUND_COMPLETE, [&](const Event&) { loopedEnd = Lib::getTimer() - started; });
    support::HeadlessPlatform::advance(7);
    EXPECT_NEAR(looped->position(), 220, 0.5);  // 70 ms in: the second time through
    support::HeadlessPlatform::advance(5);
    EXPECT_EQ(loopedEnd, 100);
}

TEST_F(SoundTest, ACompletionMayStartAndStopOtherChannels) {
    auto s = loadTone();
    std::vector<std::string> completed;
    std::shared_ptr<platform::SoundChannel> started;
    auto first = s->play();
    auto second = s->play();
    auto third = s->play();
    // All three end in the same pump at 250, and this listener runs while the other two still wait
    // their turn. Stopping second drops its completion and leaves third's alone; the new channel
    // is 10 ms old when the test looks.
    first->addEventListener(Event::SOUND_COMPLETE, [&](const Event&) {
        completed.push_back("first");
        second->stop();  // ended too, but is stopped before its turn
        started = s->play();
    });
    second->addEventListener(Event::SOUND_COMPLETE, [&](const Event&) { completed.push_back("second"); });
    third->addEventListener(Event::SOUND_COMPLETE, [&](const Event&) { completed.push_back("third"); });
    support::HeadlessPlatform::advance(26);
    EXPECT_EQ(completed, (std::vector<std::string>{"first", "third"}));
    ASSERT_TRUE(started);
    EXPECT_TRUE(started->playing()) << "started by a completion: not polled before its time";
}

TEST_F(SoundTest, StoppedChannelKeepsItsPositionAndBusyMixerRefuses) {
    auto s = loadTone();
    auto channel = s->play();
    bool completed = false;
    channel->addEventListener(Event::SOUND_COMPLETE, [&](const Event&) { completed = true; });
    support::HeadlessPlatform::advance(5);
    channel->stop();
    // 350 ms in all, past the tone's 250: a stopped channel neither completes later nor moves on
    // from 50.
    support::HeadlessPlatform::advance(30);
    EXPECT_FALSE(completed);
    EXPECT_EQ(channel->position(), 50);

    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    auto music = Sound::create();
    music->load(platform::URLRequest("theme-music.ogg"));
    // Asked at once: the tone's mixer channels free themselves 250 ms in, so on a busy machine
    // a try can outlast them and is made again.
    std::vector<std::shared_ptr<platform::SoundChannel>> all;
    bool busy = false;
    for (int attempt = 0; attempt < 3 && !busy; ++attempt) {
        for (const auto& c : all) c->stop();
        all.clear();
        // play() gives null once the mixer is full, which ends the loop; the limit of 64 ends it
        // if channels free themselves as fast as they are taken.
        while (auto c = s->play()) {
            all.push_back(c);
            ASSERT_LE(all.size(), 64u);
        }
        auto stream = music->play();
        // Both must hold: a stream that does start means a mixer channel was free after all, and
        // it is stopped so that it takes none from the next try.
        busy = all.size() == 32u && !stream;  // every mixer channel busy: no channel, nor for a stream
        if (stream) stream->stop();
    }
    EXPECT_EQ(all.size(), 32u);
    EXPECT_TRUE(busy) << "a full mixer refuses a stream";
    all.front()->stop();
    EXPECT_TRUE(s->play());
}

TEST_F(SoundTest, ASoundReadBeforeAResetPlaysAfterIt) {
    auto tone = loadTone();
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    auto music = Sound::create();
    music->load(platform::URLRequest("theme-music.ogg"));
    auto streaming = music->play();
    ASSERT_TRUE(streaming);
    Lib::reset();  // closes the sound device with the rest of the platform, under a stream
    EXPECT_FALSE(streaming->playing());
    for (const auto& s : {tone, music}) {
        SCOPED_TRACE(s->url());
        // No second load(): both sounds play from what they kept. The tone starts at 50 and the
        // track 200 ms before its end, so 300 ms carry either past it.
        auto channel = s->play(s->length() - 200);
        ASSERT_TRUE(channel);
        EXPECT_TRUE(channel->playing());
        support::HeadlessPlatform::advance(30);
        EXPECT_FALSE(channel->playing());
    }
    EXPECT_NEAR(tone->length(), kToneMs, 1);
}
