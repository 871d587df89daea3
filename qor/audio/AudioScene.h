#pragma once
// The program's one music controller (a plain object, not a scene). The scenes with music
// call update once per tick of theirs, setMusic to choose a track and isMusicFinished to
// learn that the current one is over. A change of track fades the old one out over 50
// ticks; the new one starts once the old has ended (a looping track) or at the 100th
// update (a track played once), and rises from silence over 50 ticks.

#include <memory>
#include <string>

#include "core/Object.h"

namespace qor::audio {

class Channel;
class GameSound;

class AudioScene : public core::Object {
public:
    CORE_CLASS(AudioScene, "qor.audio.AudioScene", core::Object)

    static constexpr int START_TICKS = 100;

    static std::shared_ptr<AudioScene> getSingleton();

    std::shared_ptr<GameSound> music;
    bool musicLooping = false;
    std::shared_ptr<Channel> musicChannel;
    std::shared_ptr<GameSound> musicChannelMusic;
    std::string currentMusicName;
    int ticks = 0;

    virtual bool isMusicPlaying(const std::string& name) const;
    virtual bool isMusicFinished(const std::string& name) const;
    virtual void setMusic(const std::string& name, bool looping = true);
    virtual void stopMusic();
    virtual bool shouldForcePlay() const;
    virtual bool canPlay() const;
    virtual void update();

    static std::shared_ptr<AudioScene> singleton;
    static void reset() { singleton = nullptr; }  // for tests
};

}  // namespace qor::audio
