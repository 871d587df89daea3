#pragma once
// One screen of the game. A scene owns its entity manager (with one layer per name of
// Config zOrder), its view (camera and root container) and its fader; the machine keeps
// scenes on a stack and steps and draws the top one. Subclasses override initialise and
// _update, and some the stack hooks.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "qor/flash/display/View.h"

namespace qor {
class Fader;
class Machine;
}  // namespace qor

namespace qor::display {
class ParticleManager;
}

namespace qor::resource {
class SpriteSheet;
}

namespace qor::game {

class Entity;
class EntityLayer;
class EntityManager;

class Scene : public core::Object {
public:
    CORE_CLASS(Scene, "qor.game.Scene", core::Object)

    static std::shared_ptr<Scene> create();
    // The designed constructor body; subclasses chain to it.
    void construct();

    bool deferEntityUpdate = false;
    std::weak_ptr<Machine> machine;
    std::shared_ptr<EntityManager> entities;
    std::shared_ptr<flash::display::View> view;
    std::shared_ptr<display::ParticleManager> particleManager;
    int ticks = 0;
    std::map<std::string, std::shared_ptr<EntityLayer>> layers;
    std::shared_ptr<EntityLayer> defaultLayer;
    bool paused = false;
    bool softPaused = false;
    std::shared_ptr<Fader> fader;
    std::shared_ptr<Entity> loadingDisplay;
    int guiLayerNumber = 0;    // how many modal interface layers are open
    int changedLayeTicks = 0;  // ticks at the last push or pop of one
    bool renderParticles = false;
    bool streaming = false;
    int id = 0;
    int screenShake = 0;
    double screenShakeX = 0;
    double screenShakeY = 0;
    double screenShakeMagnitude = 0;
    bool removeFromStack = false;
    bool initialised = false;
    int gameWidth = 0;
    int gameHeight = 0;
    bool updateDespiteNoFocus = false;

    static int currentId;

    virtual void guiLayerPush();
    // Never below 0: a pop without a push leaves the number where it is.
    virtual void guiLayerPop();
    virtual int getLayerNumber() const { return guiLayerNumber; }
    // Input for that interface layer may be taken: it is the top one, and the layers have
    // not changed in the last 5 ticks.
    virtual bool guiLayerOK(int layer) const;
    virtual bool replaceOnStack() const { return true; }
    virtual void createFader();
    virtual void initialise() {}
    virtual void finishInitialise();
    virtual bool anyStreaming();
    // The sheets its entities' pictures are cut from, each once.
    std::vector<std::shared_ptr<resource::SpriteSheet>> sheetsShown() const;
    // The sheets to decode while the scene before it fades out, so that its set-up and its
    // ticks find them ready: once it is set up, those it shows; before, those a scene with
    // pictures of its own says its set-up and its ticks will draw (none for this base).
    virtual std::vector<std::shared_ptr<resource::SpriteSheet>> sheetsAhead() const;
    virtual void _update() {}
    virtual void update();
    virtual void doScreenShake(double magnitude);
    virtual void preRender();
    virtual std::shared_ptr<EntityLayer> getLayer(const std::string& name) const;
    virtual void popScene();
    virtual void _startPopped() {}
    virtual int fadeInTime() const { return 20; }
    virtual int fadeOutTime() const { return 20; }
    virtual void handlePop() {}
    virtual void cleanUp() {}

    static void reset() { currentId = 0; }  // for tests
};

}  // namespace qor::game
