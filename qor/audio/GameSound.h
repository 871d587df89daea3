#pragma once
// One sound or music file and the registry of every sound by file name. A sound loads once,
// when first named, and plays any number of times, each playing a Channel. A play may be
// refused (the file failed, too many of it playing at once, the same sound again too soon
// in the same scene); a refused play still gives a channel, an empty one that plays
// nothing, so callers use the result without testing it.
//
// Code names sounds with ".mp3"; the file read has Config soundExtension (".ogg") instead.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Object.h"
#include "platform/Sound.h"
#include "platform/SoundChannel.h"
#include "platform/URLRequest.h"

namespace qor::audio {

class Channel;

class GameSound : public core::Object {
public:
    CORE_CLASS(GameSound, "qor.audio.GameSound", core::Object)

    using Ptr = std::shared_ptr<GameSound>;
    // A file that fails this many times in a row is given up: every later play is refused.
    static constexpr int MAX_LOAD_FAILURES = 3;
    static constexpr int STALL_MS = 5000;

    // Registers the sound and starts loading it.
    static Ptr create(const std::string& fileName, double eqVolume = 1, int minDelay = 0, bool isMusic = false);
    void construct(const std::string& fileName, double eqVolume = 1, int minDelay = 0, bool isMusic = false);

    std::shared_ptr<platform::Sound> s;
    std::shared_ptr<std::vector<Ptr>> alternates;  // entry 0 is this sound
    double eqVolume = 1;
    int lastPlayedScene = -1;
    int lastPlayed = -100;
    int minDelay = 5;
    bool isMusic = false;
    std::shared_ptr<platform::SoundChannel> sc;
    int maxChannels = 4;
    bool loading = false;
    bool error = false;
    int lastLoadProgress = 0;
    int loadFailures = 0;
    std::shared_ptr<std::vector<Ptr>> associatedSounds;
    std::string fileName;
    platform::URLRequest stream;

    virtual bool soundEquivilant(const GameSound& other) const;
    virtual bool channelsSaturated() const;
    virtual void load();
    virtual void update();  // once a tick
    virtual void loadProgress();
    virtual void reload();
    virtual void addAlternate(const Ptr& sound);
    virtual std::shared_ptr<Channel> playSpecific(int index);
    // fadeIn is milliseconds of playing position; `unused` is only passed on to alternates.
    virtual std::shared_ptr<Channel> play(bool looping = false, double unused = 0, double fadeIn = 0, double pan = 0,
                                          bool pick = false);
    virtual void doNothing();
    virtual void loadComplete();
    virtual void loadFailed();

    static double globalSoundVolume;
    static double globalMusicVolume;
    static bool globalMute;
    static std::vector<Ptr> allSounds;
    static std::unordered_map<std::string, Ptr> allSoundsHash;

    static void setGlobalMute(bool mute);
    static std::string modifyPath(const std::string& path, const std::string& folder = "sounds/");
    static Ptr get(const std::string& path, const std::string& folder = "sounds/");
    static Ptr getMusic(const std::string& path, const std::string& folder = "sounds/");
    // The first request of a sound never fetched before only registers it (and plays
    // nothing); so does a request while the sound's channels are saturated.
    static std::shared_ptr<Channel> playSound(const std::string& path, double volume = 0.4);
    static std::shared_ptr<Channel> playSoundNoExt(const std::string& path, double volume = 0.4);
    static Ptr forEmbed(const std::string& fileName, double eqVolume, int minDelay = 0);
    static Ptr forEmbedArray(const std::vector<std::string>& fileNames, double eqVolume, int minDelay = 0);

    // Forgets every sound and the global settings (for tests).
    static void reset();

private:
    std::shared_ptr<Channel> refused() const;
};

}  // namespace qor::audio
