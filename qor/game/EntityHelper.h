#pragma once
// The operations game code runs on an entity without each entity class carrying them:
// buttons and mouse tests, geometry and movement, animation, text and media. There is one
// helper for the whole program; Entity::getHelper points it at the asking entity and
// returns it, so a caller uses it at once and never keeps it across another entity's
// getHelper. Operations that call back into code that may use the helper save and restore
// its entity.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "qor/flash/display/Image.h"
#include "qor/tools/Point.h"

namespace qor::audio {
class Channel;
}
namespace qor::display {
class Particle;
}

namespace qor::game {

class Entity;
class EntityAnimator;
class Scene;

class EntityHelper : public core::Object {
public:
    CORE_CLASS(EntityHelper, "qor.game.EntityHelper", core::Object)

    // An integer argument left out.
    static constexpr int ABSENT = -1337;

    static std::shared_ptr<EntityHelper> create(const std::shared_ptr<Entity>& entity = nullptr);
    void construct(const std::shared_ptr<Entity>& e = nullptr);

    std::weak_ptr<Entity> entity;
    int clickDuration = 30;
    std::weak_ptr<Scene> alreadyOverScene;
    std::weak_ptr<Entity> alreadyOverEntity;
    int alreadyOverSceneTicks = 0;

    // Buttons and mouse tests.
    virtual void setupButton(const std::string& text, const std::string& text2 = "", int size = ABSENT,
                             int colour = ABSENT);
    virtual void _setupButton(const std::string& text, const std::string& text2, int size, int colour);
    virtual void setupRadioButton(const std::string& text, int size = ABSENT);
    virtual void setupRadioButtons(const std::vector<std::shared_ptr<Entity>>& buttons, bool selectFirst = true);
    virtual std::shared_ptr<Entity> conditionallyCreateChild(const std::string& name, bool condition,
                                                             const std::function<std::shared_ptr<Entity>()>& factory);
    virtual bool mHit();
    virtual bool mDown();
    virtual bool mOver();
    virtual bool mOverPixelCheck();
    virtual bool pixelCheck(double x, double y, bool ignoreCamera = false);
    virtual bool overlapsWithRect(double x, double y, double width, double height, bool world = false);
    // The same two tests on a given entity, in world coordinates, without pointing the helper
    // at it: for loops that test a point against many entities each tick.
    static bool pixelCheckAt(const Entity& e, double x, double y);
    static bool overlapsWorldRect(const Entity& e, double x, double y, double width, double height);
    virtual std::vector<int> globalToLocal(double x, double y);
    virtual bool collidesWith(const Entity& other);
    virtual bool isDragging();
    virtual bool checkForClick();
    virtual double getLocalMouseX();
    virtual double getLocalMouseY();

    // Geometry, movement and the screen.
    virtual double dxForAngle(double angle) const;
    virtual double dyForAngle(double angle) const;
    virtual double angleTo(const Entity& other);
    virtual double angleToPoint(double x, double y);
    virtual double distanceTo(const Entity& other);
    virtual double distanceToPoint(double x, double y);
    virtual std::shared_ptr<tools::Point> vectorToPoint(double x, double y);
    // The bottom edge counts as off-screen once it passes the screen's bottom.
    virtual bool onScreen(bool testX = true, bool testY = true);
    virtual bool isOnScreen();
    virtual void attatchTo(const Entity& parent, double offsetX, double offsetY, bool absoluteScale = false);
    virtual std::shared_ptr<tools::Point> transform(const tools::Point& local);
    virtual double rotatePointX(double x, double y, double angle) const;
    virtual double rotatePointY(double x, double y, double angle) const;
    virtual void rotateAroundPoint(double cx, double cy, double angle);
    virtual void transformToGlobal();
    virtual bool moveTowards(double x, double y, double speed = 1);
    virtual void cameraFollowLoosely(double speed = 1, double slack = 100);
    virtual void scaleToSize(double width, double height);
    virtual void fitToWindow(double width, double height);
    virtual void fitImageToWindow(double width, double height);
    virtual void lockToScreen(double margin = 0);

    // Animation, text and media.
    using Frames = std::vector<std::shared_ptr<flash::display::Image>>;
    virtual std::shared_ptr<EntityAnimator> animate(const std::shared_ptr<Frames>& frames, int frameDelay = 3);
    virtual void animateOnce(const std::shared_ptr<Frames>& frames, int frameDelay = 3, bool removeWhenDone = false);
    virtual void animateBackwards(const std::shared_ptr<Frames>& frames, int frameDelay = 3);
    virtual std::shared_ptr<EntityAnimator> pingPongAnimate(const std::shared_ptr<Frames>& frames, int frameDelay = 3);
    // Redraws the entity's text when the text, its colour or its size changed. A size of
    // -1 is the configured default; a colour left out is drawn as its red/blue exchange.
    virtual void setText(const std::string& text, int size = -1, int colour = ABSENT, int unused = ABSENT);
    virtual void fadeIn(int duration, int delay = 0);
    virtual void fadeOut(int duration, int delay = 0);
    // Plays the sound (named as game code names sounds, "x.mp3") over and over, tied to the
    // entity: the loop ends when the entity is removed or its scene stops being the one the
    // machine updates. A sound that cannot play gives an empty channel.
    virtual std::shared_ptr<audio::Channel> loopSound(const std::string& name);
    virtual void streamImage(const std::string& path);
    virtual std::shared_ptr<display::Particle> spawnParticle();
    virtual void composit(const std::shared_ptr<flash::display::Image>& image, double x, double y,
                          bool destructive = true);
    virtual void compositEntity(const std::shared_ptr<Entity>&) {}
    virtual void compositGlobalImage() {}

private:
    static bool pixelCheckWith(const Entity& e, double x, double y, const tools::Point& cam);
    // The entity the helper points at; the caller pointed it there just before.
    std::shared_ptr<Entity> target() const { return entity.lock(); }
    const tools::Point& camera() const;
    static const tools::Point& cameraIn(const std::shared_ptr<Scene>& s);
    static bool mouseInBounds(const Entity& e, const std::shared_ptr<Scene>& s);
    // An animator of the frames on the entity, showing the first frame at once.
    std::shared_ptr<EntityAnimator> startAnimation(const std::shared_ptr<Frames>& frames, int frameDelay, bool pingPong);
};

}  // namespace qor::game
