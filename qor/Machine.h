#pragma once
// The engine kernel: one object that owns the stack of scenes and runs the fixed-step
// frame loop. A repeating timer calls handleTimer; each call runs as many whole 10 ms
// ticks as the clock says are due (at most five; a larger backlog is dropped), then draws
// once. Scene changes fade the outgoing scene out and the incoming one in.

#include <functional>
#include <memory>
#include <vector>

#include "core/Object.h"
#include "platform/Timer.h"
#include "qor/InputManager.h"
#include "qor/resource/DecodeQueue.h"

namespace qor::flash::display {
class View;
}

namespace qor::game {
class Entity;
class Scene;
}  // namespace qor::game

namespace qor {

class Machine : public core::Object {
public:
    CORE_CLASS(Machine, "qor.Machine", core::Object)

    using ScenePtr = std::shared_ptr<game::Scene>;
    static constexpr int MAX_TICKS_PER_EVENT = 5;

    static std::shared_ptr<Machine> create(int width, int height);
    // The machine of the program: it becomes the singleton and makes the input state.
    void construct(int width, int height);
    // A machine made by name (a saved text naming the class): inert, it takes over nothing.
    void construct() {}

    int width = 0;
    int height = 0;
    std::shared_ptr<platform::Timer> timer;
    std::shared_ptr<InputManager> inputManager;
    std::function<void()> cycle;           // the current scene's update, or nothing mid-change
    std::function<void()> preRenderCycle;  // the current scene's preRender
    std::shared_ptr<flash::display::View> activeView;
    int lastcycletime = 0;
    std::vector<ScenePtr> scenes;  // bottom first
    int frameCount = 0;
    int cumulativeTicks = 0;
    int frameRate = 0;
    bool changingScene = false;
    ScenePtr previousScene;
    std::shared_ptr<std::vector<ScenePtr>> scenesToCleanUp;
    int framems = 10;
    bool active = false;
    int internalTicks = 0;
    ScenePtr queued;
    // The pages of the scene a change brings, decoded over the ticks of the fade-out before it.
    resource::DecodeQueue decodeQueue;

    static std::shared_ptr<Machine> singleton;
    static ScenePtr currentScene;
    static ScenePtr currentlyUpdatingScene;
    static int updateTime;
    static int renderTime;
    static bool manualGC;
    static int programLaunch;

    virtual void doGC();
    virtual void noCycle() {}
    virtual void run() {}
    virtual void activate() { active = true; }
    virtual void deactivate() { active = false; }
    virtual std::vector<std::shared_ptr<game::Entity>> allEntities() const;
    virtual int totalEntityCount() const;
    virtual void internalCycle();
    virtual void handleTimer();
    // The frame of a timer event: the platform's frame started afresh, the current scene's
    // pre-render, then the display list drawn (render).
    void drawFrame();
    virtual void render();
    // Stops the machine's timer (and, for the host, its event listeners).
    virtual void detach();

    // The scene stack.
    virtual void swapScene(const ScenePtr& oldScene, const ScenePtr& newScene);
    virtual void replaceScene(const ScenePtr& scene);
    virtual void queuePushScene(const ScenePtr& scene);
    virtual void pushScene(const ScenePtr& scene);
    // Sets a scene up before it is pushed, while the scene on screen still shows: pushing it
    // then only fades over, and the pictures its set-up decoded stay for it.
    void prepareScene(const ScenePtr& scene);
    virtual ScenePtr popScene(const ScenePtr& scene = nullptr);
    virtual void handleSceneChange();

    // The clock the loop counts with: the platform's milliseconds, or a test's own.
    static int clock();
    static void setClock(std::function<int()> clock);
    // Called once per timer event after drawing (the game's on-screen debug text).
    static inline std::function<void()> infoTextHook;
    // Releases every scene and forgets the machine and its statics (for tests).
    static void reset();

protected:
    // Removes every entity of a departed scene and breaks its references.
    static void releaseScene(const ScenePtr& scene);
    void releaseDepartedScenes();
    void makeCurrent(const ScenePtr& scene);
    void setUpScene(const ScenePtr& scene);
    // Every push or pop that starts a fade-out starts the incoming scene's decoding over.
    void startChange();
    // One tick of the decoding: the first asks the incoming scene which pages it wants.
    void decodeAhead();

public:
    // How long a change waits, dark, for the workers to decode the pages its scene wants,
    // before the game's thread decodes the rest itself.
    static constexpr int MOST_DARK_TICKS = 10;

private:
    bool decodeQueued_ = false;
    int darkTicks_ = 0;  // ticks the change has waited, dark, past its fade
};

}  // namespace qor
