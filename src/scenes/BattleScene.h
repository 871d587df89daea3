#pragma once
// The scene of a fight between the player's capital ship and up to five enemy capital ships.
// An encounter makes it, fills in the opponent and the conditions of the fight and pushes
// it; when it becomes current it builds the field (music, background and its light colour,
// drifting asteroids and wrecks, the ships in formation, the move buttons, the display and
// the opponent's portrait). Every tick it keeps the player's saved ship health current,
// drives the move buttons, the story hook and the music, pauses the fight under another
// panel and tests for the end: won, lost, fled or the enemy escaped. The closing prompt,
// and after a win the loot notice, are closed by the player; then the scene pops itself.
//
// The main menu derives from it and stages a demonstration fight of generated ships with
// no display, buttons, portrait or music, and an invincible player ship.
//
// The set-up's code is in BattleSceneSetUp.cpp; BattleScene.cpp holds the rest: the tick,
// the end of the fight and the closing.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Battleground.h"
#include "battle/CapitalShip.h"
#include "objects/DamageGrid.h"
#include "scenes/GameScene.h"

namespace battle {
class CapitalShip;
}
namespace definitions::character {
class CharacterDefinition;
class PlayerDefinition;
}  // namespace definitions::character
namespace definitions::quest {
class QuestDefinition;
class QuestStage;
}  // namespace definitions::quest
namespace definitions::ship {
class ShipDefinition;
}
namespace dialog {
class DialogPrompt;
}
namespace gui {
class EnemyPortrait;
class PlayerUserInterface;
}  // namespace gui
namespace qor::flash::display {
class Image;
}

namespace scenes {

class ExtraLogic;

class BattleScene : public GameScene, public battle::Battleground {
public:
    CORE_CLASS(BattleScene, "scenes.BattleScene", GameScene)

    using ShipPtr = std::shared_ptr<battle::CapitalShip>;
    using EntityPtr = std::shared_ptr<qor::game::Entity>;

    static constexpr int BACKGROUNDS = 9;
    static constexpr int MAX_ENEMY_SHIPS = 5;
    // The enemy formation: the n-th ship made takes slot CREATION_ORDER[n]; pass k of the
    // enemy loop takes the opponent's ship CREATION_ORDER[k].
    static constexpr std::array<int, MAX_ENEMY_SHIPS> CREATION_ORDER = {3, 0, 1, 2, 4};
    // The slots stand in two rows above the player's ship (yours below, theirs above), in
    // columns COLUMN_WIDTH apart: slots 0 to 2 in the lower row, 3 and 4 in the upper one, over
    // slots 0 and 1. Each slot owns its column's part of its row, and its ship keeps its hull
    // inside it, so no two hulls cross while the hulls fit their parts.
    static constexpr std::array<double, MAX_ENEMY_SHIPS> FORMATION_X = {0, -300, 300, 0, -300};
    static constexpr std::array<int, MAX_ENEMY_SHIPS> FORMATION_ROW = {1, 1, 1, 0, 0};  // 0 upper, 1 lower
    static constexpr double COLUMN_WIDTH = 300;
    // The rows share the height from FORMATION_TOP (room for the upper row's health bars) down to
    // the top of the player's hull. MIN_ROW_HEIGHT only keeps a row higher than a ship's float
    // swings (16): the tallest hull the player can fly leaves higher rows than that.
    static constexpr double FORMATION_TOP = 20, MIN_ROW_HEIGHT = 24;
    // A side has escaped once its ship is this far beyond the other's, fleeing.
    static constexpr double ESCAPE_DISTANCE = 1200;
    // Crates younger than this hold the end of the battle open.
    static constexpr int CRATE_HOLD_TICKS = 300;
    // The saved ship never keeps less health than this from a battle.
    static constexpr double SAVED_HEALTH_FLOOR = 200;

    static std::shared_ptr<BattleScene> create();
    void construct();

    // The light colour (red, green, blue) of each background.
    static const std::array<std::array<int, 3>, BACKGROUNDS> LIGHT;

    static int backgroundNumber;        // set by the map and the port from where the player is
    static int nextProp;                // propAhead's pick (1 to 4), 0 before it picks
    static int mode;                    // the bridge parts' launch rule
    static double controlMouseY;        // below this the pointer is on the display, not the field
    static void reset();

    // The field's far depth, light colour, flagships, loot, move buttons and the flags of the
    // fight that its actors read are the battleground's (battle::Battleground).
    std::string context;  // how the battle came about; "attacking" starts the enemy to the right
    std::vector<EntityPtr> foregrounds;  // the drifting cloud's strips
    int foregroundTicks = 0;              // how long the cloud has drifted
    // Moves the cloud's strips left by one tick's drift, in whole steps (each tick of a fight).
    void driftForeground();
    std::shared_ptr<definitions::character::CharacterDefinition> enemy;  // the opponent
    std::vector<ShipPtr> allShips;
    std::shared_ptr<gui::EnemyPortrait> enemyPortrait;
    std::shared_ptr<gui::PlayerUserInterface> playerUserInterface;
    std::string musicName;  // empty in the demonstration
    std::shared_ptr<definitions::quest::QuestStage> doneQuest;
    int fleeHealth = 0;  // percent of total health at which enemy ships turn to flee; 0 none
    int endHealth = 0;   // percent of total health at which the battle ends; 0 none
    std::string extraLogic;  // the scripted hook of this battle
    std::shared_ptr<ExtraLogic> el;
    bool mainQuest = false;
    std::shared_ptr<definitions::quest::QuestDefinition> questDefinition;
    std::vector<std::shared_ptr<qor::flash::display::Image>> moveButtonImages;
    EntityPtr finish;  // the closing prompt or notice on show
    bool createLoot = false;
    bool abandoned = false;  // a battle without a player ship or an opponent's ship: closed at once
    // The fight of the ship the map met (its encounter record was set up and this battle took
    // it into battle): its outcome goes back to that record, a story fight's too, so that the
    // ship beaten is gone and the ship fled from or talked past rests before it meets the
    // player again.
    bool encounter = false;
    objects::DamageGrid damageGrid;  // where the tick's hits look for their targets

    void initialise() override;
    // Before the set-up: the field's pages, the ships' and, outside the demonstration, the
    // display's and the opponent's face; once set up, what it shows and what its fight brings.
    Sheets sheetsAhead() const override;
    // The scene's tick, with the damage grid open for its length.
    void update() override;
    void _update() override;

    bool finished() override;
    bool gameOver() override;
    virtual void updateMoveButtons();
    bool mouseInPlayField() override;
    EntityPtr playerDisplay() const override;
    virtual void updateDefinitionHealthValues();
    virtual bool allEnemyShipsDying();
    virtual bool allEnemyShipsDestroyed();
    virtual int countCrates();

    // A background number within the nine backgrounds.
    static int clampBackground(int number);
    // The music for an opponent of that level against a player of that level.
    static std::string musicFor(int playerLevel, int opponentLevel);

protected:
    // The set-up's steps, in order.
    void createMoveButtons();
    void chooseMusic(const std::shared_ptr<definitions::character::PlayerDefinition>& player);
    void createBackground();
    void createAsteroids();
    void createWrecks();
    void createProps();
    // The props' pages that the set-up did not pick go again.
    void releaseUnusedProps();
    // The pages of the field before any ship is placed: its atlas, the backdrop
    // (backgroundNumber's) and the prop the set-up shows if it shows one.
    static void addFieldSheets(Sheets& sheets);
    // The picture of the middle-ground prop the next set-up shows if it shows one, picked the
    // first time it is asked for.
    static std::string_view propAhead();
    // The pages of what the fight brings once it runs (the field atlas's munitions and
    // crates, the fittings' icons, smoke, sparks, critical spots, the escape pod) and of the
    // masks that cut the hulls: few are on show at the set-up.
    static void addFightSheets(Sheets& sheets);
    void createPlayerShip(const std::shared_ptr<definitions::character::PlayerDefinition>& player);
    void createEnemyShips();
    void placeEnemyShip(const ShipPtr& ship, int slot, int shipNumber, double rowHeight);
    // The height of each formation row, from the player's hull as it starts.
    double formationRowHeight();
    // Keeps the ship's hull, float included, inside its slot's part of the field: its reach
    // about its column and the heights of its row, with its start in the middle of them.
    void fitShipToSlot(battle::CapitalShip& ship, int slot, double rowHeight);
    // A large hull flown by the player leaves low rows above it: an enemy whose hull, float
    // included, is taller than its row is set farther off, drawn smaller, until it fits, so that
    // it keeps off the player's hull. The menu's demonstration, which flies large hulls on
    // both sides, sets its enemies back to fit their columns' width too.
    void setBackToFit(battle::CapitalShip& ship, double width, double rowHeight) const;
    std::shared_ptr<definitions::ship::ShipDefinition> enemyDefinition(int pass, int shipNumber) const;
    // The fight cannot be staged: a battle outside the demonstration without a player
    // ship or an opponent's ship.
    bool cannotStage(const std::shared_ptr<definitions::character::PlayerDefinition>& player) const;

    // The per-tick rules.
    void saveShipHealth();
    void updateMusic();
    void updateSoftPause();
    void closeEarly();
    void guardDyingShips();
    void testForEnd();
    void lose();
    void close(bool playerFled, bool enemyFled);
    void closeWon(dialog::DialogPrompt& prompt);
    void closeEnemyEscaped(dialog::DialogPrompt& prompt);
    void closePlayerEscaped(dialog::DialogPrompt& prompt);
    void logEvent(const std::string& name) const;
    void afterClosingPanel();
    void markQuestDone();
    void reportOutcome(int outcome);
    bool playerShipRemoved() const;
    // The flagship left the battle by flight (removed, not destroyed).
    bool flagshipFled() const;
};

}  // namespace scenes
