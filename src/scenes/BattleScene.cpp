/*
 * Runs a battle tick by tick and settles how it ends. While finish is null, _update() calls
 * testForEnd(), which can lead to lose() or close(); these set finish to a panel, and once that
 * panel is removed afterClosingPanel() shows the loot notice or pops the scene. The flags
 * stopAllDamage and createLoot carry decisions between those steps. Outcomes go to the player's
 * battle record through reportOutcome(), which ignores a fight that did not begin as an encounter.
 * The menu's demonstration skips all of this.
 */
#include "scenes/BattleScene.h"

#include <algorithm>
#include <cmath>

#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "battle/LootCrate.h"
#include "battle/Ship.h"
#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "dialog/DialogPrompt.h"
#include "galaxy/LootDestination.h"
#include "gui/GameOver.h"
#include "gui/LootNotify.h"
#include "qor/tools/Logging.h"
#include "scenes/ExtraLogic.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "gui/EnemyPortrait.h"
#include "gui/PlayerUserInterface.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/audio/AudioScene.h"
#include "qor/audio/GameSound.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Random.h"

namespace scenes {

namespace {
constexpr double FOREGROUND_DRIFT = 0.12;  // pixels a tick
// The cloud drifts in steps of this many whole pixels: each step redraws the frame wherever the
// cloud shows, so steps of two pixels, half as often, cost half as much for the same drift.
constexpr double FOREGROUND_STEP = 2;
constexpr int FAR_STRONGER = 15, STRONGER = 8;
constexpr int LOOT_DESTINATION_PERIOD = 10;
constexpr int ESCAPE_KEY = 27;
constexpr double FLEE_HONOR_PER_LEVEL = 2.4;
const char* const THEME_MUSIC = "theme-music.mp3";
}  // namespace

const std::array<std::array<int, 3>, BattleScene::BACKGROUNDS> BattleScene::LIGHT = {{
    {31, 70, 110},
    {66, 120, 96},
    {56, 141, 80},
    {105, 42, 187},
    {114, 88, 66},
    {45, 95, 108},
    {127, 42, 187},
    {42, 134, 187},
    {42, 134, 187},
}};

int BattleScene::backgroundNumber = 0;
int BattleScene::nextProp = 0;
int BattleScene::mode = 1;
double BattleScene::controlMouseY = 518.0;

void BattleScene::reset() {
    backgroundNumber = 0;
    nextProp = 0;
    mode = 1;
    controlMouseY = 518.0;
    clickToFireCreated = false;
}
CORE_RESET(BattleScene::reset);

std::shared_ptr<BattleScene> BattleScene::create() {
    auto scene = std::make_shared<BattleScene>();
    scene->construct();
    return scene;
}

void BattleScene::construct() {
    farDepth = 0.6;
    GameScene::construct();
    renderParticles = true;
    el = ExtraLogic::create();
    questBattle = false;
    allowFleeInQuest = false;
    mainMenu = core::isA(*this, "menu.MainMenu");
    // The menu's demonstration leaves the player's record alone. For other battles the state is
    // read before battleStarted() is called, so that encounter reflects the record as the map left
    // it.
    if (!mainMenu && worldData && worldData->player_battle_data) {
        auto& record = *worldData->player_battle_data;
        encounter = record.state == definitions::PlayerBattleData::STATE_BATTLE_SETUP;
        record.battleStarted();
    }
}

// Out-of-range numbers go to the nearest end: -1 gives 0 and 12 gives 8, so the result can index
// LIGHT.
int BattleScene::clampBackground(int number) { return std::clamp(number, 0, BACKGROUNDS - 1); }

std::string BattleScene::musicFor(int playerLevel, int opponentLevel) {
    // The wider margin has to be tested first, or the second test would catch those opponents too.
    // For a player of level 10, opponents from 26 up get the first pair, 19 to 25 the single
    // track, and 18 or lower the last pair.
    if (opponentLevel > playerLevel + FAR_STRONGER)
        return core::PlainRandom::next() < 0.5 ? "battledrone0000.mp3" : "battledrone0004.mp3";
    if (opponentLevel > playerLevel + STRONGER) return "battledrone0001.mp3";
    return core::PlainRandom::next() < 0.5 ? "battledrone0002.mp3" : "battledrone0003.mp3";
}

// ---- Per tick ----------------------------------------------------------------------------

void BattleScene::update() {
    // The opening has to be a named local: it then lives until the function returns and so spans
    // the whole base update, where a temporary would end on this line.
    const objects::DamageGrid::Opening open(damageGrid, entities.get());
    GameScene::update();
}

void BattleScene::_update() {
    if (mainMenu) return;
    // Popping is asked for only while removeFromStack is unset, so later ticks of the same scene
    // do not pop again.
    if (abandoned) {
        if (!removeFromStack) popScene();
        return;
    }
    if (!playerShip) {  // not staged yet: no fight to run
        GameScene::_update();
        return;
    }
    saveShipHealth();
    updateMoveButtons();
    el->update(*this);
    updateMusic();
    updateSoftPause();
    qor::audio::AudioScene::getSingleton()->update();
    driftForeground();
    // Outside release builds Escape leaves the battle at once: the record gets a flight, yet the
    // quest stage is marked done.
    if (!qor::Config::release && qor::InputManager::keyboard->isHit(ESCAPE_KEY)) {
        markQuestDone();
        reportOutcome(definitions::PlayerBattleData::OUTCOME_PLAYER_FLED);
        updateDefinitionHealthValues();
        popScene();
    }
    if (ending) closeEarly();
    guardDyingShips();
    if (allEnemyShipsDying()) stopAllDamage = true;
    // finish moves the battle from testing to closing, so lose() and close() run once. When
    // afterClosingPanel() puts the loot notice in finish, this branch waits for that panel in the
    // same way.
    if (!finish) testForEnd();
    else if (finish->_removed) afterClosingPanel();
    GameScene::_update();
    if (ticks % LOOT_DESTINATION_PERIOD == 0 && encounter && worldData && worldData->player_battle_data)
        galaxy::LootDestination::addToEncounter(*worldData->player_battle_data);
}

void BattleScene::driftForeground() {
    // The total drift is rounded down to a multiple of two pixels, and the strips move by the
    // difference between two ticks. At 16 ticks the drift is 1.92, giving 0; at 17 it is 2.04,
    // giving 2, so that tick moves the strips by 2 and those before it by nothing.
    const auto stepped = [](int ticks) { return std::floor(ticks * FOREGROUND_DRIFT / FOREGROUND_STEP) * FOREGROUND_STEP; };
    const double moved = stepped(foregroundTicks + 1) - stepped(foregroundTicks);
    ++foregroundTicks;
    if (moved == 0) return;
    for (const auto& strip : foregrounds) strip->setX(strip->getX() - moved);
}

void BattleScene::saveShipHealth() {
    if (!playerShip || !playerShip->definition) return;
    // The floor is capped by the ship's own total, so a small ship is not saved with more than it
    // can have. With health 50, a total of 1000 saves 200 and a total of 120 saves 120; health 600
    // is saved as it is.
    playerShip->definition->health = std::max(playerShip->health, std::min(SAVED_HEALTH_FLOOR, playerShip->totalHealth));
}

void BattleScene::updateMoveButtons() {
    const bool down = qor::InputManager::mouse->down;
    for (const auto& button : {moveLeftButton, moveRightButton}) {
        // An empty image list must be skipped here, since size() - 1 below would wrap round to a
        // huge index.
        if (!button || moveButtonImages.empty()) continue;
        // Frame 0 is idle, 1 is the pointer over the button and 2 is pressed; a shorter list falls
        // back to its last image.
        std::size_t frame = 0;
        if (button->getHelper()->mOver()) frame = down ? 2 : 1;
        button->setImage(moveButtonImages[std::min(frame, moveButtonImages.size() - 1)]);
    }
}

bool BattleScene::mouseInPlayField() {
    // The buttons are ruled out before the height test, so a pointer over one is not in the field
    // wherever the button stands. A height equal to controlMouseY already counts as the display.
    if (moveRightButton && moveRightButton->getHelper()->mOver()) return false;
    if (moveLeftButton && moveLeftButton->getHelper()->mOver()) return false;
    return qor::InputManager::mouse->y < controlMouseY;
}

void BattleScene::updateMusic() {
    const auto audio = qor::audio::AudioScene::getSingleton();
    // The battle's own track waits until the theme has finished.
    if (!musicName.empty() && audio->isMusicFinished(THEME_MUSIC)) audio->setMusic(musicName);
}

// The fight stands still under another panel and for a few ticks after one closed; the
// first ticks of a battle, before any panel, are not such a pause.
void BattleScene::updateSoftPause() {
    softPaused = false;
    // Once finish is set the pause stays off, so the fight's scene keeps running under its own
    // closing panel.
    if (!guiLayerOK(0) && (getLayerNumber() > 0 || changedLayeTicks > 0)) softPaused = !finish;
}

void BattleScene::closeEarly() {
    markQuestDone();
    updateDefinitionHealthValues();
    if (!removeFromStack) popScene();
}

// Once one flagship is dying the other can no longer be hurt, which keeps a settled fight from
// turning into a double loss. Nothing here takes the flag back.
void BattleScene::guardDyingShips() {
    if (!playerShip || !enemyShip) return;
    if (playerShip->dying) enemyShip->invincible = true;
    if (enemyShip->dying) playerShip->invincible = true;
}

void BattleScene::updateDefinitionHealthValues() {
    for (const auto& ship : allShips)
        if (ship && ship->definition) ship->definition->health = ship->health;
}

// Looks for a ship of side 1 that is neither removed nor dying; with no such ship, even if there
// never was one, the answer is true.
bool BattleScene::allEnemyShipsDying() {
    for (const auto& e : *entities->every<battle::Ship>()) {
        const auto& ship = static_cast<const battle::Ship&>(*e);
        if (ship.side == 1 && !ship._removed && !ship.dying) return false;
    }
    return true;
}

// Stricter than allEnemyShipsDying(): a dying ship still counts until it is removed, so the end
// waits for it to go. A ship removed after fleeing passes as well, which is why close() also asks
// flagshipFled().
bool BattleScene::allEnemyShipsDestroyed() {
    for (const auto& e : *entities->every<battle::Ship>()) {
        const auto& ship = static_cast<const battle::Ship&>(*e);
        if (ship.side == 1 && !ship._removed) return false;
    }
    return true;
}

int BattleScene::countCrates() {
    int n = 0;
    // A crate holds the end open through its tick 299 and no longer from 300 on, so loot left
    // lying cannot block the closing for good.
    for (const auto& crate : *entities->every<battle::LootCrate>())
        if (!crate->_removed && crate->internalTicks < CRATE_HOLD_TICKS) ++n;
    return n;
}

void BattleScene::testForEnd() {
    if (!playerShip || !enemyShip) return;
    // Positive when the player is to the right of the enemy. At x 1500 against 200 the gap is
    // 1300, beyond ESCAPE_DISTANCE, so a fleeing player has escaped; a fleeing enemy needs a gap
    // below -1200.
    const double gap = playerShip->getX() - enemyShip->getX();
    const bool playerFled = gap > ESCAPE_DISTANCE && playerShip->fleeing;
    const bool enemyFled = -gap > ESCAPE_DISTANCE && enemyShip->fleeing;
    // The loss is tested first, so it takes precedence when the enemies are gone in the same tick.
    if (playerShipRemoved()) {
        lose();
        return;
    }
    if (!allEnemyShipsDestroyed() && !playerFled && !enemyFled) return;
    // Damage stops as soon as the fight is decided, before the wait for crates, so the ships are
    // not hurt while loot can still be collected.
    stopAllDamage = true;
    if (countCrates() != 0) return;
    close(playerFled, enemyFled);
}

void BattleScene::lose() {
    const auto player = worldData ? worldData->player : nullptr;
    if (player) player->battlesLost += 1;
    reportOutcome(definitions::PlayerBattleData::OUTCOME_PLAYER_DESTROYED);
    auto notice = gui::GameOver::create();
    notice->questBattle = questBattle;
    notice->mainQuest = mainQuest;
    finish = notice;
    createLoot = false;
    // std::erase returns how many entries it removed, so questLost is true only if the player
    // still held the quest. A main quest stays in the list.
    if (player && questDefinition && !mainQuest && questBattle)
        notice->questLost = std::erase(player->quests, questDefinition) > 0;
    logEvent("battlelose");
    stopAllDamage = true;
}

void BattleScene::close(bool playerFled, bool enemyFled) {
    if (!playerShipRemoved() && !playerShip->dying && !playerFled) playerShip->leaving = true;
    auto prompt = dialog::DialogPrompt::create();
    prompt->character = enemy;
    finish = prompt;
    createLoot = true;
    // The order matters: a fled flagship is also removed, so the first test must exclude it or its
    // escape would count as a win. A player who flees after the last enemy is gone still wins.
    if (allEnemyShipsDestroyed() && !flagshipFled()) closeWon(*prompt);
    else if (enemyFled || flagshipFled()) closeEnemyEscaped(*prompt);
    else closePlayerEscaped(*prompt);
    prompt->character = enemy;
}

void BattleScene::closeWon(dialog::DialogPrompt& prompt) {
    prompt.setTextFromCharacter("won");
    if (enemy && !enemy->winText.empty()) prompt.defaultText = enemy->winText;
    playerShip->fleeing = false;
    const auto player = worldData ? worldData->player : nullptr;
    if (player) {
        const auto quests = player->quests;  // a victory may change the list
        // A quest whose stage has reached the number of stages has no current stage and is passed
        // over; with three stages, stage 3 would index past the end.
        for (const auto& quest : quests)
            if (quest && quest->stage < static_cast<int>(quest->stages.size()))
                quest->stages[static_cast<std::size_t>(quest->stage)]->handleVictory(enemy);
    }
    prompt.setHonorFromCharacter();
    if (player) player->battlesWon += 1;
    reportOutcome(definitions::PlayerBattleData::OUTCOME_PLAYER_WON);
    logEvent("battlewin");
}

void BattleScene::closeEnemyEscaped(dialog::DialogPrompt& prompt) {
    prompt.setTextFromCharacter("enemyescaped");
    if (enemy && !enemy->enemyFleeText.empty()) prompt.defaultText = enemy->enemyFleeText;
    // close() has just set this flag, and clearing it makes afterClosingPanel() pop the scene
    // without a loot notice.
    createLoot = false;
    reportOutcome(definitions::PlayerBattleData::OUTCOME_PLAYER_SURVIVED);
    logEvent("battleenemyescaped");
}

void BattleScene::closePlayerEscaped(dialog::DialogPrompt& prompt) {
    prompt.setTextFromCharacter("escaped");
    if (enemy && !enemy->fleeText.empty()) prompt.defaultText = enemy->fleeText;
    const int level = enemy ? enemy->targetShipLevel : 0;
    // The honour text is appended, so it must follow the choice of fleeText or that would
    // overwrite it. The cast drops the fraction before the sign is applied: level 7 gives 16.8 and
    // so -16.
    prompt.defaultText += prompt.genericHonorText("flee", -static_cast<int>(level * FLEE_HONOR_PER_LEVEL));
    createLoot = false;
    const auto player = worldData ? worldData->player : nullptr;
    if (player) player->battlesFled += 1;
    reportOutcome(definitions::PlayerBattleData::OUTCOME_PLAYER_FLED);
    logEvent("battleescaped");
}

void BattleScene::afterClosingPanel() {
    // A win passes through here twice: first the prompt gives way to the loot notice, with the
    // flag cleared, then the notice's removal leads on to the pop below.
    if (createLoot) {
        createLoot = false;
        auto loot = gui::LootNotify::create();
        loot->character = enemy;
        finish = loot;
        markQuestDone();
        return;
    }
    if (!playerShipRemoved()) markQuestDone();
    // After a lost main quest the scene is not popped here.
    if (playerShipRemoved() && mainQuest) return;
    if (!removeFromStack) popScene();
}

void BattleScene::logEvent(const std::string& name) const {
    qor::tools::Logging::doLog({{"event", name}, {"enemylevel", std::to_string(enemy ? enemy->targetShipLevel : 0)}});
}

// True as soon as the player's ship starts dying, which comes before testForEnd() sees it removed
// and sets finish.
bool BattleScene::finished() { return (playerShip && playerShip->dying) || finish != nullptr; }

bool BattleScene::gameOver() { return finished(); }

BattleScene::EntityPtr BattleScene::playerDisplay() const { return playerUserInterface; }

bool BattleScene::playerShipRemoved() const { return playerShip && playerShip->_removed; }

bool BattleScene::flagshipFled() const {
    return enemyShip && enemyShip->_removed && !enemyShip->destroyed && enemyShip->fleeing;
}

void BattleScene::markQuestDone() {
    if (doneQuest) doneQuest->done = true;
}

void BattleScene::reportOutcome(int outcome) {
    if (encounter && worldData && worldData->player_battle_data) worldData->player_battle_data->battleEnded(outcome);
}

CORE_REGISTER(BattleScene) {
    CORE_ADD_FIELDS(BattleScene, farDepth, context, mainMenu, coloring, foregrounds, enemy, playerShip, enemyShip,
                    allShips, enemyPortrait, playerUserInterface, musicName, stopAllDamage, goldLootCollected,
                    lootCollected, doneQuest, fleeHealth, endHealth, ending, extraLogic, el, questBattle, mainQuest,
                    questDefinition, allowFleeInQuest, moveLeftButton, moveRightButton, finish, createLoot,
                    encounter)
}

}  // namespace scenes
