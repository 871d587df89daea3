#pragma once
// The scene shown while the player's ship is landed at a dock location. Its set-up saves the
// game, reads the location's record of "trade.dat", paints the backdrop (asteroids, fog,
// landing pads, smoke and snow, animated props), turns marked backdrop pictures into the
// clickable trade locations, opens the heads-up display, sets the ship down and raises the
// landing encounters. Each tick it runs the world clock, the music, the automatic hull
// repair, the camera's descent, the location clicks and the hot keys C, M and S; Esc or the
// docking button start the take-off, which ends in a pop back to the kept map.
//
// The landing code fills in the inputs (the icon that landed, the ship that may ambush it,
// the dock record and its number, the system's pricing) and pushes the scene.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Dynamic.h"
#include "scenes/GameScene.h"

namespace base {
class QuestLogic;
}
namespace battle {
class CapitalShip;
}
namespace definitions::world {
class DockLocationDefinition;
class SalePricing;
}  // namespace definitions::world
namespace definitions::event {
class EventDefinition;
}
namespace docked {
class TradeLocation;
}
namespace galaxy {
class NpcShipIcon;
class PlayerShipIcon;
}  // namespace galaxy
namespace gui {
class PlayerUserInterface;
class SaveProblemNotify;
}  // namespace gui

namespace scenes {

class DockedScene : public GameScene {
public:
    CORE_CLASS(DockedScene, "scenes.DockedScene", GameScene)

    using Ptr = std::shared_ptr<qor::game::Entity>;
    using ExtraData = std::map<std::string, std::string>;

    static constexpr int FADE_IN_TICKS = 200;
    static constexpr double DESCENT_HEIGHT = 600;
    static constexpr double REST_CAMERA_Y = 47;
    static constexpr int REPAIR_FROM_TICK = 100;
    static constexpr int REPAIR_TO_TICK = 1000;
    static constexpr int TAKE_OFF_TICKS = 300;   // the camera's rise
    static constexpr int TAKE_OFF_LIMIT = 600;   // the scene leaves by itself
    static constexpr int SKIP_AFTER_TICKS = 5;   // a click or Esc leaves from then on
    static constexpr double SHIP_GONE_X = 1200;  // the ship has flown out of sight
    static constexpr int FREE_REPAIR_DOCK = 2;
    static constexpr int FREE_REPAIR_QUEST = 103;
    // The campaign's acts the player has begun after the first: 2 from the third act on.
    static constexpr int ACT_THREE = 2;

    static std::shared_ptr<DockedScene> create();
    void construct();

    // Inputs, set by the landing code.
    int worldNumber = 0;  // the dock's index in the galaxy's dock locations
    std::shared_ptr<galaxy::PlayerShipIcon> playerShipIcon;
    std::shared_ptr<galaxy::NpcShipIcon> enemyShipIcon;
    std::shared_ptr<definitions::event::EventDefinition> panicEvent;
    Ptr foreground;
    Ptr middle;
    std::vector<std::shared_ptr<docked::TradeLocation>> locations;
    Ptr fogLayer;
    std::string name;  // the record's short name; empty: no banner
    Ptr nameDisplay;
    std::shared_ptr<definitions::world::SalePricing> solarSystemPricing;
    std::shared_ptr<definitions::world::SalePricing> pricing;
    std::shared_ptr<gui::PlayerUserInterface> playerUserInterface;
    int flyingOff = 0;  // 0 docked; from 1 on, the take-off's ticks plus one
    double descendCameraY = 0;
    std::shared_ptr<battle::CapitalShip> playerShip;
    std::shared_ptr<definitions::world::DockLocationDefinition> definition;
    bool chancePanelCreated = false;
    std::string trackName;
    double cameraOffsetY = 0;
    std::shared_ptr<base::QuestLogic> questLogic;
    int overrideWorldNumber = -1;
    bool deadPlanetNoMenu = false;
    bool deadLeaveHadDialogContainer = false;
    Ptr skipFlyOffDisplay;
    bool createdQuestPods = false;  // this landing's quest pods have been sent
    // The colour cast (red, green, blue, 0 to 255) that tints every actor by its depth;
    // empty while the scene has none.
    std::vector<int> coloring;

    bool replaceOnStack() const override { return false; }
    int fadeInTime() const override { return FADE_IN_TICKS; }
    void initialise() override;
    // Before the set-up: the location's backdrop and props, its asteroids, the pads' ships,
    // the display's pages and the player's ship.
    Sheets sheetsAhead() const override;
    // Those pages for the port of the record at that position of "trade.dat" (a dead world's
    // backdrop record, or the planet's own).
    static Sheets sheetsOfPort(int position);
    // The position in "trade.dat" of a planet's port: the record its galaxy gave a dead world
    // (its override, -1 for none), else the planet's own.
    static int tradePosition(int planet, int overrideWorldNumber) {
        return overrideWorldNumber != -1 ? overrideWorldNumber : planet;
    }
    void _update() override;

    virtual bool dockingScreenQuestDialoguePending();
    virtual std::shared_ptr<docked::TradeLocation> createTradeLocation(const std::string& type,
                                                                      const std::string& displayName, double x,
                                                                      double y,
                                                                      const std::shared_ptr<qor::flash::display::Image>& image);
    virtual bool inAct3();
    virtual bool hasChancePanel();
    // 0xAARRGGBB from four integer texts, each taken modulo 256; a text that is not an
    // integer counts as 0.
    static std::uint32_t combineStrings(const std::string& a, const std::string& r, const std::string& g,
                                        const std::string& b);
    virtual bool hasCommodity();
    virtual bool hasMechanic();
    virtual bool firstPanelTick();
    virtual void updateDeadLeave();
    // Esc and the docking button: the take-off with its save, or, once under way, the leave.
    // A save that fails is told as at landing, and the ship leaves once the notice is closed.
    virtual void flyOff();
    // The record's packed "extradata" as key to value.
    static ExtraData getExtraData(const core::DynMap& section);
    virtual bool repairFree();
    virtual void doAutoRepair();
    // "[a, b]" or "a,b" as trimmed pieces; no text gives none.
    static std::vector<std::string> parseArraySyntax(const std::string& text);
    virtual bool hasPanel();

    // The trade-location kind a backdrop picture's name asks for, with its tab's name; the
    // later of the words wins. Empty when the name holds none.
    static std::pair<std::string, std::string> locationType(const std::string& imageName);
    // The record of "trade.dat" at that position, or none.
    static std::shared_ptr<core::DynMap> tradeSection(int position);
    bool isDead() const;
    std::string panicEventKey() const;

    bool isDeadOrDeadSpace() const;

private:
    // The scene's entities not yet removed, copied so that a loop may remove them.
    std::vector<qor::game::Entity::Ptr> liveEntities();
    // Saves the game, the occasion ("your landing at ") followed by the port's name noted
    // for the quit notice; a save that fails is told with the "Game Not Saved" notice, and
    // one that went on with something to tell with "Game Saved": the notice is returned
    // (none when the save had nothing to tell or there is nothing to save yet).
    std::shared_ptr<gui::SaveProblemNotify> saveGame(const std::string& occasion);
    void buildAsteroids(int count);
    void buildFog(const std::string& text);
    void buildBackdrop(const core::DynMap& section);
    void readBackdropRoles();
    void buildLocationsAndPads();
    void buildEmitters();
    void animateProps();
    void placePlayerShip();
    void showName();
    void landingEvents();
    void readPanicEvent();
    void chooseLandingEncounter(bool pending);
    void spreadPlague();
    void clampCamera();

    void updateMusic();
    void updateNameDisplay();
    void updateParallax(double cameraY);
    void updateLocationClicks();
    void updateDescent();
    void updateTakeOff();
    void updateHotKeys();
    bool onlyTabPanelOpen() const;
    void updateEscape();
    void updateSkipText();
    bool closePanels();
    void removePanels();
    double cameraY() const;
    void setCameraY(double y);

    // The notice of a take-off save that failed, while it is open.
    std::weak_ptr<gui::SaveProblemNotify> takeOffNotice_;
};

}  // namespace scenes
