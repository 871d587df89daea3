#pragma once
// The base of every visible object of the engine and the game. An entity has a position,
// scale, rotation, tint and opacity, an image shown through two engine sprites (the source
// sprite carries the image and handles; the drawn sprite sits in its layer's container and
// is filled from the entity once per frame), a place in one named layer of its scene,
// children that follow it, behaviour plugins and a `vars` map.
//
// Its life: made into the scene being built or stepped (Machine currentlyUpdatingScene),
// updated once per tick by that scene's entity manager (the first update runs _init),
// pre-rendered once per frame, removed once, then cleaned up and forgotten by the manager.
// Subclasses override _init, _update, _remove and _removeRegardless.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Dynamic.h"
#include "core/Object.h"
#include "core/WalkList.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/Sprite.h"
#include "qor/tools/Point.h"

namespace qor::plugins {
class Plugin;
class EntityButton;
}  // namespace qor::plugins

namespace qor::font {
class PrintedBitmapFont;
}

namespace qor::game {

class Scene;
class EntityLayer;
class CollisionType;
class EntityAnimator;
class EntityHelper;
class EntityGUIHelper;

class Entity : public core::Object {
public:
    CORE_CLASS(Entity, "qor.game.Entity", core::Object)

    using Ptr = std::shared_ptr<Entity>;
    // Walked while the entities' own code runs, which may add or remove entries.
    using List = core::WalkList<Ptr>;
    using PluginList = core::WalkList<std::shared_ptr<plugins::Plugin>>;

    // An x offset at or below this means a child does not follow its parent.
    static constexpr double NO_OFFSET = -9999999;

    static Ptr create();
    // The designed constructor body: joins the current scene. Subclasses chain to it.
    void construct();

    int id = 0;
    std::weak_ptr<Scene> scene;
    std::weak_ptr<Scene> mainScene;  // the scene, when it is a level-set scene
    std::shared_ptr<tools::Point> position;
    double lastX = 0, lastY = 0, lastRotation = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees
    double brightness = 1;
    double alpha = 1;
    double dx = 0, dy = 0;
    double dRotation = 0;
    bool freeMe = false;
    std::shared_ptr<core::DynMap> vars;
    std::shared_ptr<flash::display::Sprite> displayObject;             // carries state, never drawn
    std::shared_ptr<flash::display::Sprite> transformedDisplayObject;  // drawn, filled each frame
    std::weak_ptr<EntityLayer> layer;
    std::shared_ptr<CollisionType> collisionType;
    PluginList plugins;
    std::shared_ptr<plugins::EntityButton> button;
    double handleX = 0, handleY = 0;
    std::vector<double> colourAdjustMatrix;
    bool selected = false;
    bool mouseDownOn = false;
    int lastClick = 0;
    bool pickByPixel = true;
    int internalTicks = 0;
    int randTicks = 0;
    double tintr = 1, tintg = 1, tintb = 1;
    double lightr = 0, lightg = 0, lightb = 0;
    bool additive = false;
    std::shared_ptr<List> children;  // none until the first addChild
    std::weak_ptr<Entity> parent;
    bool childOffsetUseHandle = false;
    double childOffsetX = 0, childOffsetY = 0;
    int viewportX1 = 0, viewportY1 = 0, viewportX2 = 0, viewportY2 = 0;
    double renderOffsetX = 0, renderOffsetY = 0;
    std::shared_ptr<EntityAnimator> animator;
    bool updateDespitePaused = false;
    bool marked = false;
    int gameWidth = 0, gameHeight = 0;
    std::shared_ptr<font::PrintedBitmapFont> pbf;
    bool skipUpdate = false;
    int guiLayerNumber = 0;
    int skipRender = 0;  // frames still to leave out
    std::shared_ptr<std::vector<double>> extraVertices;
    std::shared_ptr<std::vector<double>> extraUVs;
    std::shared_ptr<std::vector<int>> extraIndices;
    std::shared_ptr<std::vector<std::uint32_t>> extraColors;
    bool extraOnly = false;
    bool _removed = false;

    static int universalEntityCount;
    // How many times an entity was marked to be freed, over the whole program: an entity
    // manager that has cleaned up since the count last moved has nothing to clean up.
    static inline std::uint64_t freedCount = 0;
    static std::shared_ptr<flash::display::Image> nullImage;
    static std::shared_ptr<EntityHelper> _helper;
    static std::shared_ptr<EntityGUIHelper> _guiHelper;

    // Life cycle, and the hooks subclasses override.
    virtual void update();
    virtual void _init() {}
    virtual void _update() {}
    virtual void remove(bool runHooks = true);
    virtual void _remove() {}
    virtual void _removeRegardless() {}
    virtual void cleanUp();
    virtual void updateFont();

    // Hierarchy, coordinates, layers and drawing.
    virtual Ptr addChild(const Ptr& child, double offsetX = NO_OFFSET, double offsetY = NO_OFFSET);
    virtual void walkHierachy(const std::function<void(const Ptr&)>& f);
    virtual double getX() const { return position->x; }
    virtual double getY() const { return position->y; }
    virtual double setX(double v) { return position->x = v; }
    virtual double setY(double v) { return position->y = v; }
    virtual double getGlobalX() const;
    virtual double getGlobalY() const;
    virtual void setGlobalX(double v);
    virtual void setGlobalY(double v);
    virtual double getWidth() const;
    virtual double getHeight() const;
    virtual int getTransformedWidth() const;
    virtual int getTransformedHeight() const;
    virtual double setHandleX(double v);
    virtual double setHandleY(double v);
    virtual bool getIsScreenCoordinates() const;
    virtual bool setIsScreenCoordinates(bool v);
    virtual std::shared_ptr<EntityLayer> setLayer(const std::shared_ptr<EntityLayer>& l, bool force = false);
    virtual void setLayerByName(const std::string& name, bool force = false);
    virtual void setToDefaultLayer();
    virtual std::shared_ptr<CollisionType> setCollisionType(const std::shared_ptr<CollisionType>& t);
    virtual void show();
    virtual void hide();
    virtual bool isHidden() const;
    virtual std::shared_ptr<Scene> getScene();
    virtual void preRender();
    virtual void _preRender();
    virtual std::shared_ptr<flash::display::Image> getImage() const;
    virtual void setImage(const std::shared_ptr<flash::display::Image>& image);

    // Colour, tint and opacity.
    virtual std::uint32_t transformARGBtoABGR(std::uint32_t c) const;
    virtual std::uint32_t transformABGRtoARGB(std::uint32_t c) const;
    virtual std::uint32_t composeABGR(double a, double r, double g, double b) const;
    virtual std::uint32_t composeARGB(double a, double r, double g, double b) const;
    virtual void tintARGB(std::uint32_t c);
    virtual void tintABGR(std::uint32_t c);
    virtual std::string argbToString(std::uint32_t c) const;
    virtual std::string abgrToString(std::uint32_t c) const;
    virtual double setAlpha(double v);
    virtual void setAlphaRec(double v);
    virtual double setBrightness(double v);
    virtual bool setSelected(bool v);

    // Copying, plugins and the level editor's hooks.
    virtual void copy(const Entity& source);
    virtual Ptr cloneThis();
    virtual void addPlugin(const std::shared_ptr<plugins::Plugin>& plugin);
    virtual core::Dynamic getExtraData();
    virtual core::Dynamic setExtraData(const core::Dynamic& data) { return data; }
    virtual void editorUpdate();
    static double Random1();

    // The program's one helper and one interface builder, pointed at this entity.
    // The helper is the entity's own: it is handed out without taking a share of it.
    virtual const std::shared_ptr<EntityHelper>& getHelper();
    virtual std::shared_ptr<EntityGUIHelper> getGUIHelper();

    // The statics back to their start (for tests).
    static void reset();

    // Whether the entity's scene is paused or soft-paused, read through liveScene.
    bool scenePaused();
    // The entity's scene, for a look within the current step, without taking a share of it:
    // nearly every entity belongs to the scene being stepped. None when it has no scene.
    Scene* liveScene();

private:
    // Whether the entity's scene is soft-paused; nearly every entity belongs to the scene
    // being updated, which is read without a reference of its own.
    bool sceneSoftPaused();
    void runPlugins(bool softPauseOnly);
    void followParent(const Entity& p);
    void pruneChildren();
    std::shared_ptr<flash::display::Sprite> makeSprite();
};

}  // namespace qor::game
