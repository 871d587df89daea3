#pragma once
// The engine's level editor: a scene in which a designer builds the levels of a level pack
// by dragging entities from a sidebar of placeable classes into the level, moving and
// deleting them, panning over the level, stepping between its levels, and loading and
// saving the pack on the game-data service through modal panels. The game never opens it;
// a host pushes it like any scene (or calls switchToEditor).
//
// While a level is edited its content lives as entities of the scene (placedEntities); the
// pack holds a record per level, written back when the designer leaves the level, saves,
// or tests. The sidebar, minimap, edge markers and tools work on the scene's fields.
//
// The minimap, its icons, the panels and the option chooser do their per-tick work in
// their editor step (Entity::editorUpdate), which update runs once per tick for each of
// them right after the scene's own update.

#include <memory>
#include <string>
#include <vector>

#include "core/Dynamic.h"
#include "qor/game/Entity.h"
#include "qor/game/Scene.h"

namespace qor::game {
class EntityLayer;
}
namespace qor::tools {
class GUILayer;
class SafeRequest;
}  // namespace qor::tools
namespace qor::templates {
class DataSave;
class LoggedIn;
}  // namespace qor::templates

namespace qor::editor {

class EditorEntity;
class EditorTools;
class Level;
class LevelEdgeDisplay;
class LevelInfoPanel;
class LevelSet;
class PanelLoad;
class PanelSave;
class Radar;

class GameEditor : public game::Scene {
public:
    CORE_CLASS(GameEditor, "qor.editor.GameEditor", game::Scene)

    using EntityPtr = game::Entity::Ptr;
    using Keys = std::shared_ptr<std::vector<std::string>>;

    static std::shared_ptr<GameEditor> create();
    // Switches the engine to the editor's window size, makes the scene, and starts a new
    // pack with one level.
    void construct();

    std::shared_ptr<game::Entity> sidePanel;
    // The sidebar objects, indexed like `classes`; a class that cannot be made has no object.
    std::vector<EntityPtr> panelObjects;
    game::Entity::List placedEntities;
    std::shared_ptr<Radar> radar;
    std::shared_ptr<game::EntityLayer> frontLayer;
    std::shared_ptr<tools::GUILayer> guiLayer;
    EntityPtr levelDisplay;
    EntityPtr levelNext, levelLast;
    int levelIndex = 0;
    std::shared_ptr<LevelSet> currentLevelSet;
    // The pack the load panel asked for (its keys), until the fetch has brought it or failed;
    // it becomes the pack being edited only when the reply holds a pack.
    std::shared_ptr<LevelSet> requestedLevelSet;
    EntityPtr cancelButton, saveButton, loadButton, testButton;
    int objectsPage = 0;
    int objectsHighestPage = 0;
    EntityPtr objectsNext, objectsLast;
    std::shared_ptr<templates::LoggedIn> loggedIn;
    bool mouseDown = false;  // a pan is under way
    int mouseDownX = 0, mouseDownY = 0;
    double scrollSpeed = 0.05;
    std::shared_ptr<LevelEdgeDisplay> levelEdgeDisplay;
    std::shared_ptr<EditorTools> editorTools;
    bool loaded = false;
    std::shared_ptr<tools::SafeRequest> listLevelsRequest;
    std::shared_ptr<PanelLoad> loadPanel;
    std::shared_ptr<PanelSave> savePanel;
    std::shared_ptr<LevelInfoPanel> infoPanel;
    std::shared_ptr<templates::DataSave> gds;

    // The placeable classes of the sidebar, taken from placeableClasses by the constructor.
    static std::vector<std::string> classes;
    // The game's list of placeable classes (init::EditorClasses fills it in at start-up).
    static inline const std::vector<std::string>* placeableClasses = nullptr;
    // The request fetching a pack.
    static std::shared_ptr<tools::SafeRequest> loadReq;
    // How far the view pans: left, right, top, bottom.
    static constexpr int editorLimitLeft = -12000, editorLimitRight = 12000, editorLimitTop = -200;
    static int editorLimitBottom();

    // The scene.
    void initialise() override;
    void update() override;
    void preRender() override;

    // Set-up, the sidebar and the base interface layer.
    virtual core::Dynamic buttonSetup();
    virtual void addPanelObjects();
    virtual double panelX(int i) const;
    virtual double panelY(int i) const;
    virtual double fitSize(const game::Entity& e) const;
    virtual bool isOnSidebar(const EntityPtr& e) const;
    virtual bool placedOnSidebar(game::Entity& e) const;
    virtual void setupRadar();
    virtual void quitHit() {}

    // Dragging, panning and the edges of the editable area.
    virtual void handleDragStart(const EntityPtr& e);
    virtual void handleDragEnd(const EntityPtr& e);
    virtual void adjustSceneSize(game::Entity& e);
    virtual void setDragDormant(bool dormant);
    virtual void scroll();
    virtual void scrollWhileDragging(const game::Entity& e);
    virtual bool shouldScroll();
    virtual double getLeftEdge() const;
    virtual double getRightEdge() const;
    virtual double getTopEdge() const;
    virtual double getBottomEdge() const;
    virtual double getWidth() const { return getRightEdge() - getLeftEdge(); }
    virtual double getHeight() const { return getBottomEdge() - getTopEdge(); }
    virtual void orderPlacedEntitiesByDepth();
    // Whether a panel is open over the base interface layer.
    bool panelOpen() const;
    // The entities being dragged now, in the order their drags began.
    const game::Entity::List& beingDragged() const { return dragged_; }

    // Levels: the records of the pack and the entities on screen.
    virtual std::shared_ptr<Level> getCurrentLevel() const;
    virtual std::shared_ptr<Level> setCurrentLevel(const std::shared_ptr<Level>& level);
    virtual void storeLevel();
    virtual void setupLevel(const std::shared_ptr<Level>& level);
    virtual void changeLevel(int index, bool store = true);
    virtual void switchToEditor(const std::shared_ptr<LevelSet>& set, int index);
    static std::shared_ptr<EditorEntity> createEditorEntity(game::Entity& entity);
    // The entity a record names, or null (traced) when its class cannot be made as an entity.
    static EntityPtr createFromEditorEntity(const EditorEntity& record);

    // Panels and the game-data service.
    virtual core::Dynamic getSavePanel();
    virtual core::Dynamic getLoadPanel();
    virtual core::Dynamic getInfoPanel();
    virtual core::Dynamic createSaveDone();
    virtual void doneListingLevels();
    virtual void doload();
    virtual void load();
    virtual void dosave(const std::string& name = "");
    virtual bool alreadySavedLevel() const;
    virtual void postURLCallback(const std::string& reply);
    virtual void doneCallback(const Keys& keys);
    static std::string trim(const std::string& text);
    static std::vector<std::string> getSetting(const std::string& line);
    // The service's list and fetch addresses, each with a fresh random tail.
    static std::string listAddress(const std::string& user, const std::string& loginKey);
    static std::string fetchAddress(const std::string& publicKey);

    static void reset();  // for tests

private:
    void makeCaption();
    void makeSidePanel();
    void makeBackdrop();
    EntityPtr makeButton(const std::string& caption, double x, double y);
    void makeDraggable(game::Entity& e);
    void showLevelCaption();
    void showSidebarPage();
    void runEditorSteps();
    void readButtons();
    void readLevelKeys();
    void fitDraggedToWhereTheyAre();
    void storeFailed();
    void loadFailed(const std::string& why);
    void pushPanel(core::Dynamic (GameEditor::*maker)());
    int objectsPerPage() const;

    // The sidebar strip's width, and the var that marks an object still on it.
    static constexpr int kSidebarWidth = 150;
    static constexpr const char* kSidebar = "sidebar";

    game::Entity::List dragged_;
    bool dragsDormant_ = false;
    bool built_ = false;
    // The scene's live lists of the entities with an editor step.
    std::vector<std::shared_ptr<game::Entity::List>> editorStepped_;
};

}  // namespace qor::editor
