#pragma once
// One playing of a GameSound. Every tick it recomputes the platform channel's volume from
// its own volume, the sound's equalising volume and the global volumes, runs its fades (by
// playing position in milliseconds, and by ticks), restarts a looping sound when it ends,
// and stops when the entity it is tied to leaves the scene. Playing channels are listed in
// allChannels; a channel leaves the list when it ends.
//
// An empty channel (no sound, no platform channel) is what a refused play gives: it is
// never listed and every operation on it does nothing.

#include <memory>
#include <vector>

#include "core/Object.h"
#include "core/WalkList.h"
#include "platform/SoundChannel.h"

namespace qor::game {
class Entity;
}

namespace qor::audio {

class GameSound;

class Channel : public core::Object {
public:
    CORE_CLASS(Channel, "qor.audio.Channel", core::Object)

    using Ptr = std::shared_ptr<Channel>;
    static constexpr int TICK_FADE_STEP = 2;  // of 100, per update

    static Ptr create(std::shared_ptr<GameSound> sound = nullptr, std::shared_ptr<platform::SoundChannel> chan = nullptr,
                      bool looping = false, double fadeIn = 0);
    void construct(std::shared_ptr<GameSound> sound = nullptr, std::shared_ptr<platform::SoundChannel> chan = nullptr,
                   bool looping = false, double fadeIn = 0);

    std::shared_ptr<platform::SoundChannel> chan;
    bool _playing = false;
    double chanStart = 0;
    double fadeIn = 0;
    double fadeOut = 0;
    double fadeOutTime = 0;
    bool fullVolumeSet = false;
    double _pan = 0;
    bool looping = false;
    std::shared_ptr<GameSound> gs;
    double currentVolume = 1;
    double prevVolume = 1;
    bool _remove = false;
    std::weak_ptr<game::Entity> tiedObject;
    int fadingOut = 0;
    int fadingIn = 0;

    virtual void tieTo(const std::shared_ptr<game::Entity>& entity);
    virtual void setVolume(double volume);
    virtual double fadingOutVolume() const;
    virtual bool playing() const;
    virtual double vol() const;
    virtual void update();  // once a tick
    // With a fade (milliseconds of playing position) the channel fades out and ends when
    // the fade has run; without, it ends at once.
    virtual void stop(double fade = 0);
    virtual void complete();
    virtual double pan() const { return _pan; }
    virtual double position() const;

    static core::WalkList<Ptr> allChannels;
    // Once a tick: every listed channel's update, in list order. A channel that ends
    // meanwhile (its own or another's doing) leaves the list at once.
    static void updateAll();
    static void reset();  // stops and forgets every channel (for tests)

private:
    void listen();
    void end();
    void applyTransform(double volume, double panning);
    bool tieBroken();

    bool tied_ = false;  // tieTo was called (the entity may be gone since)
};

}  // namespace qor::audio
