#pragma once
// One playing of a GameSound. Every tick it recomputes the platform channel's volume from
// its own volume, the sound's equalising volume and the global volumes, runs its fades (by
// playing position in milliseconds, and by ticks), restarts a looping sound when it ends,
// and keeps to the entity it is tied to: silent while another scene runs over the entity's
// own (a dialog or a battle over the port), heard again when that scene is back on top, and
// ended once the entity is removed or its scene has left the stack. Playing channels are
// listed in allChannels; a channel leaves the list when it ends.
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
    // The volume the channel plays at: 0 while the machine is inactive or the tied entity's
    // scene is covered.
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

    // Whether the tied entity's scene is covered by another one: the channel is silent.
    bool covered() const { return covered_; }

private:
    // What the tie asks of the channel this tick.
    enum class Tie { Heard, Covered, Ended };

    void listen();
    void end();
    void applyTransform(double volume, double panning);
    Tie tie() const;

    bool tied_ = false;    // tieTo was called (the entity may be gone since)
    bool covered_ = false;  // the tie's scene lies under another one
};

}  // namespace qor::audio
