// The game's own campaign played through on the real maps built from data/: each stage of
// the story quest is met as a player meets it (flying, landing, talking in a bar, sending
// pods, touching a ship, winning a battle) until the quest rests on its last stage; a side
// quest taken in a bar is done, returned, paid and remembered across a save; and a campaign
// saved after its branch reloads on it.

#include <gtest/gtest.h>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/BarPerson.h"
#include "definitions/quest/DialogDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestScenes.h"
#include "definitions/quest/QuestStageAssassination.h"
#include "definitions/quest/QuestStageBattle.h"
#include "definitions/quest/QuestStageChase.h"
#include "definitions/quest/QuestStageComplete.h"
#include "definitions/quest/QuestStageFactionKill.h"
#include "definitions/quest/QuestStageFlyOverPlanet.h"
#include "definitions/quest/QuestStageFollowed.h"
#include "definitions/quest/QuestStageFreePlanet.h"
#include "definitions/quest/QuestStageGetCommodity.h"
#include "definitions/quest/QuestStageGetMoney.h"
#include "definitions/quest/QuestStageGoToBar.h"
#include "definitions/quest/QuestStageLandOnPlanet.h"
#include "definitions/quest/QuestStageMeetShip.h"
#include "definitions/quest/QuestStageMine.h"
#include "definitions/quest/QuestStagePayTarrif.h"
#include "definitions/quest/QuestStageReturn.h"
#include "definitions/quest/QuestStageRobinGoodEncounter.h"
#include "definitions/quest/QuestStageSearch.h"
#include "definitions/quest/QuestStageTalk.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "dialog/DialogContainer.h"
#include "docked/TradeLocation.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "panels/BarItem.h"
#include "panels/BarPanel.h"
#include "panels/CommodityMarket.h"
#include "platform/Files.h"
#include "qor/Machine.h"
#include "qor/data/DataFile.h"
#include "qor/game/EntityManager.h"
#include "qor/json/JSON.h"
#include "scenes/BattleScene.h"
#include "scenes/DialogScene.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"
#include "support/HeadlessPlatform.h"

using namespace definitions::quest;
using scenes::GalaxyScene;

namespace {

// The player is either on the map, which sits on the machine and is ticked by run, or in a port,
// which is never pushed on the machine and is ticked by inPort. A set port pointer means docked.
// The play method drives the active quest, meet brings about what the current stage waits for, and
// open and land move between the two places.
class CampaignPlay : public ::testing::Test {
protected:
    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<GalaxyScene> map;
    std::shared_ptr<scenes::DockedScene> port;
    // Kept as a member so that it lasts for the whole test, not just for SetUp.
    core::TraceCapture quiet;

    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        // A fixed seed makes the random choices of maps and ships the same on each run.
        core::PlainRandom::seed(5);
        base::WorldData::loadDone = true;
        world = base::WorldData::getSingleton();
        ASSERT_TRUE(world);
        player().money = 100000;
        player().skills[definitions::character::PlayerDefinition::SKILL_NAVIGATION] = 80;
    }
    void TearDown() override {
        // Resetting the machine would not empty the port, which is not one of its scenes, so it is
        // emptied by hand first.
        leavePort();
        qor::Machine::reset();
        platform::Files::reset();
    }
    definitions::character::PlayerDefinition& player() { return *world->player; }

    void open(int system) {
        leavePort();
        // The map is kept when it already shows this system and is on top, so ships and markers
        // that a stage has placed there survive. If another scene covers it, a new machine and map
        // are made.
        if (map && map->worldNumber == system && qor::Machine::currentScene == map) return;
        qor::Machine::reset();
        auto machine = qor::Machine::create(960, 600);
        map = GalaxyScene::create();
        map->worldNumber = system;
        map->solarSystem = true;
        machine->pushScene(map);
        // Gives the map time to fill before a helper looks for icons or ships. The quest is
        // updated during these ticks as well, so a stage may already be done when this returns.
        run(30);
    }
    // A scripted dialog read through as a player does, taking the last answer of a choice:
    // its branch goes to the running quest.
    void answer(int number, const std::string& file) {
        const auto& dialogs = DialogDefinition::getFile(file)->df->children;
        // Numbers outside the file are passed over quietly, with the sign tested before the cast
        // to an unsigned index.
        if (number < 0 || static_cast<std::size_t>(number) >= dialogs.size()) return;
        for (const auto& stage : dialogs[static_cast<std::size_t>(number)]->children)
            if (const auto* branch = stage->values->find("setbranch"))
                if (const auto quest = player().getCurrentQuest()) quest->branch = branch->toString();
    }
    void answerDialogs() {
        // The two queues run in parallel: the file at index i belongs to the dialog number at
        // index i.
        for (std::size_t i = 0; i < scenes::DialogScene::creationQueue.size(); ++i)
            answer(scenes::DialogScene::creationQueue[i], scenes::DialogScene::creationFilesQueue[i]);
        // The requests have been answered, so they are dropped before the next tick could answer
        // them again.
        scenes::DialogScene::reset();
        // Overlays open at once over the map or the port, whichever asked.
        auto scenesShown = qor::Machine::singleton->scenes;
        // The list is a copy, so adding the port, which the machine does not know, leaves the
        // machine's own scenes untouched.
        if (port) scenesShown.push_back(port);
        for (const auto& s : scenesShown) {
            if (!s || !s->entities) continue;
            // The list is copied before the loop because the body removes entities from the scene
            // it came from.
            for (const auto shownList = *s->entities->every<dialog::DialogContainer>(); const auto& e : shownList) {
                // A removed overlay can still be listed until the scene cleans up, and answering
                // it again would set the branch twice.
                if (e->_removed) continue;
                const auto& shown = static_cast<dialog::DialogContainer&>(*e);
                answer(shown.dialogNumber, shown.dialogFile);
                e->qor::game::Entity::remove();  // closed at once, without its fade
            }
        }
        // A dialog shown as a scene of its own covers the map, which has to be on top again before
        // the quest can go on.
        if (const auto full = std::dynamic_pointer_cast<scenes::DialogScene>(qor::Machine::currentScene)) {
            answer(full->dialogNumber, full->dialogFile);
            qor::Machine::singleton->popScene();
        }
    }
    // Ticks of the machine; the map updates the player's quest itself. Scripted dialogs close
    // at once, as a player clicks through them.
    void run(int ticks) {
        const auto machine = qor::Machine::singleton;
        for (int i = 0; i < ticks; ++i) {
            // Answered before the cycle, so a dialog raised in the last tick of one call waits
            // until the next call.
            answerDialogs();
            machine->internalCycle();
            // The cycle may be unset, and calling an empty function would throw.
            if (const auto step = machine->cycle) step();
        }
    }
    std::shared_ptr<galaxy::PlanetIcon> icon(int dock) {
        for (const auto& p : map->allPlanets)
            if (p->definition && p->definition->number == dock) return p;
        // Null when the dock is not on the open map, so the right system has to be opened before
        // this is asked.
        return nullptr;
    }
    // Docked at that dock for a number of the port's ticks, the quest updated in each.
    scenes::DockedScene& land(int dock, int ticks) {
        leavePort();
        port = scenes::DockedScene::create();
        // The dock number is used directly as an index into the first galaxy, without a bounds
        // check; callers pass docks taken from the quests.
        port->definition = world->definition->galaxies[0]->dockLocations[static_cast<std::size_t>(dock)];
        port->worldNumber = dock;
        auto bar = docked::TradeLocation::create();
        bar->type = "bar";
        // The bar is the port's sole location, which is enough for the stages that look for one or
        // point at it.
        port->locations = {bar};
        inPort(ticks);
        return *port;
    }
    void inPort(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // Nothing else ticks this port, so its clock is moved on and it is named as the
            // updating scene before each player update; the stages then see themselves docked
            // here. Dialogs are answered after the update, so one raised in a tick is closed in
            // that same tick.
            port->ticks += 1;
            qor::Machine::currentlyUpdatingScene = port;
            player().update();
            answerDialogs();
        }
    }
    void leavePort() {
        if (!port) return;
        // Copied first, because removing entities while walking the scene's own list could disturb
        // the walk.
        for (const auto all = *port->entities->allEntities; const auto& e : all) e->remove(false);
        port->entities->cleanUpEntities();
        port->locations.clear();
        // From here on the other helpers take the player to be flying.
        port = nullptr;
    }
    // The bar of the port: its quest people are spoken to, as the bar's rows do.
    void talkInBar() {
        auto panel = std::make_shared<panels::BarPanel>();
        qor::Machine::currentlyUpdatingScene = port;
        // The qualified call runs Entity's own construct and no override of it, so the port has an
        // open bar panel without the rows being built. The port must already be the updating
        // scene, since that is where a new entity is registered.
        panel->qor::game::Entity::construct();
        const auto quest = player().activeQuest();
        for (const auto& person : quest->getBarPeople(port->definition->number)) {
            // A person with a stage is part of a talk and is answered through that stage. The
            // giver has none and closes the quest, but only once the quest reports itself
            // complete; until then talking to him changes nothing.
            if (person->questStage)
                person->questStage->overrideText(person->name);
            else if (person == quest->barPerson && quest->complete())
                quest->currentStage()->done = true;
        }
        // Two ticks pass with the bar open, which a go-to-bar stage needs to see, and two more
        // after it has closed, which lets a talk stage end without its full countdown.
        inPort(2);
        panel->remove(false);
        port->entities->cleanUpEntities();
        inPort(2);
    }
    void fly(int dock) {
        open(QuestStage::systemOf(dock));
        const auto target = icon(dock);
        ASSERT_TRUE(target) << dock;
        // The icon is put on the planet in all three respects: the planet it rests on, no target
        // that would draw it away, and the same position.
        map->playerIcon->onPlanet = target;
        map->playerIcon->target = nullptr;
        map->playerIcon->position->x = target->position->x;
        map->playerIcon->position->y = target->position->y;
    }
    void touch(const std::shared_ptr<galaxy::NpcShipIcon>& ship) {
        // A missing ship ends this helper alone. The caller goes on, the stage stays open and the
        // failure is already recorded.
        ASSERT_TRUE(ship);
        ship->questStage->done = true;  // the player's ship reached it
        ship->remove();
    }
    std::shared_ptr<galaxy::NpcShipIcon> shipOf(const QuestStage& stage) {
        for (const auto& e : *map->entities->every<galaxy::NpcShipIcon>()) {
            auto ship = std::static_pointer_cast<galaxy::NpcShipIcon>(e);
            if (ship->questStage.get() == &stage) return ship;
        }
        return nullptr;
    }
    void winBattle() {
        const auto battle = std::dynamic_pointer_cast<scenes::BattleScene>(qor::Machine::currentScene);
        ASSERT_TRUE(battle) << "the battle was pushed";
        // The battle is not fought: its result is set by hand, and the map is brought back on top
        // so that the stage can notice it.
        battle->doneQuest->done = true;
        qor::Machine::singleton->popScene();
        run(50);
    }

    // Meets the current stage as a player does; returns false for a stage it cannot meet.
    void meet(QuestStage& s) {
        if (auto* t = dynamic_cast<QuestStageTalk*>(&s)) {
            // Each round visits one planet and asks again where to go, because a conversation may
            // unlock the next person. With people on 30, 40 and 50 of whom the first opens 40,
            // round one lands on 30 and round two on 40. Five rounds bound the search.
            for (int guard = 0; guard < 5 && !s.done; ++guard) {
                int where = -1;
                // Takes the first planet in list order where someone can be spoken to now; -1 at
                // the end means there is nobody left.
                for (const auto& piece : QuestStage::split(t->planet))
                    if (where < 0 && t->planetValid(QuestStage::readInt(piece))) where = QuestStage::readInt(piece);
                if (where < 0) break;
                land(where, 10);
                talkInBar();
                // Waits out whatever countdown is left and one tick more. When leaving the bar has
                // already ended the stage this is a single tick.
                inPort(t->delayedDone + 1);
            }
        } else if (auto* g = dynamic_cast<QuestStageGoToBar*>(&s)) {
            land(g->planet, 10);
            talkInBar();
        } else if (dynamic_cast<QuestStageReturn*>(&s)) {
            // Needs a giver, so this stage can be met just in quests that were taken from someone
            // in a bar.
            land(player().activeQuest()->barPerson->planetNumber, 10);
            talkInBar();
            inPort(1);
        } else if (auto* m = dynamic_cast<QuestStageGetMoney*>(&s)) {
            // One above the amount, so the stage is satisfied whether it asks for at least that
            // much or for more.
            player().money = m->amount + 1;
            open(1);
            run(2);
        } else if (auto* c = dynamic_cast<QuestStageGetCommodity*>(&s)) {
            const auto names = QuestStage::split(c->commodity);
            const auto amounts = QuestStage::split(c->amount);
            for (std::size_t i = 0; i < names.size(); ++i) {
                auto lot = std::make_shared<definitions::commodity::CommodityDefinition>();
                lot->shortName = lot->name = names[i];
                // Amounts are taken by the position of the name, so a shorter amount list would be
                // read past its end; the campaign data test keeps the two equal in length.
                lot->amount = QuestStage::readInt(amounts[i]);
                player().commodities.push_back(lot);
            }
            run(2);
        } else if (auto* p = dynamic_cast<QuestStagePayTarrif*>(&s)) {
            land(p->planet, 202);
        } else if (auto* l = dynamic_cast<QuestStageLandOnPlanet*>(&s)) {
            // A nonzero result means the number stands for a gate, which is reached by opening the
            // map of that system. Zero means an ordinary dock to land on.
            if (const int system = QuestStageLandOnPlanet::gateSystem(l->planet)) {
                open(system);
                run(2);
            } else {
                land(l->planet, 202);
            }
        } else if (auto* f = dynamic_cast<QuestStageFlyOverPlanet*>(&s)) {
            fly(f->planet);
            run(2);
        } else if (auto* b = dynamic_cast<QuestStageBattle*>(&s)) {
            run(2);
            // Two ticks are enough for the stage to make its battle. The longer run after it
            // brings the battle on top of the machine, where winBattle expects it.
            ASSERT_TRUE(b->createdBattle);
            run(50);
            winBattle();
        } else if (auto* se = dynamic_cast<QuestStageSearch*>(&s)) {
            land(se->planet, 202);
            // The long stay in port is needed here: the pods have to be out before one can report
            // a find.
            EXPECT_TRUE(port->createdQuestPods);
            player().activeQuest()->handlePlanetPod(false, se->planet);  // the first pod's find
            inPort(1);
        } else if (auto* mi = dynamic_cast<QuestStageMine*>(&s)) {
            land(mi->planet, 202);
            // The first argument is true for a mining stage and false for a search, so the find
            // reaches the right kind of stage.
            player().activeQuest()->handlePlanetPod(true, mi->planet);
            inPort(1);
        } else if (auto* ch = dynamic_cast<QuestStageChase*>(&s)) {
            // The first planet of the list is enough to begin the chase; once the player is there,
            // the ship the stage has sent is looked up through its weak pointer.
            fly(QuestStage::readInt(QuestStage::split(ch->planets)[0]));
            run(2);
            touch(std::dynamic_pointer_cast<galaxy::NpcShipIcon>(ch->ship.lock()));
            run(2);
        } else if (auto* ms = dynamic_cast<QuestStageMeetShip*>(&s)) {
            open(QuestStage::systemOf(ms->planeta));
            run(2);
            touch(std::dynamic_pointer_cast<galaxy::NpcShipIcon>(ms->ship.lock()));
            run(2);
        } else if (auto* fo = dynamic_cast<QuestStageFollowed*>(&s)) {
            // The ship that follows the captain catches him up and is beaten: gone from the map.
            leavePort();
            open(QuestStage::systemOf(fo->planet));
            run(2);
            // The follower may be gone already, in which case there is nothing to beat and the
            // ticks alone settle the stage.
            if (const auto follower = fo->ship.lock()) follower->remove();
            run(2);
        } else if (auto* fk = dynamic_cast<QuestStageFactionKill*>(&s)) {
            // Reports one beaten ship of the wanted faction at a time and stops as soon as the
            // stage is done, with ten as the limit for a visit. A higher count is reached through
            // the repeated tries of play.
            for (int i = 0; i < 10 && !s.done; ++i) {
                auto enemy = definitions::character::CharacterDefinition::create();
                enemy->faction = world->getFaction(fk->faction);
                for (const auto& q : player().quests) q->currentStage()->handleVictory(enemy);
            }
            run(2);
        } else if (auto* as = dynamic_cast<QuestStageAssassination*>(&s)) {
            open(2);
            run(3);
            const auto target = as->ship.lock();
            // The target is placed by the stage during the ticks on the map, so it can be looked
            // up only after them.
            ASSERT_TRUE(target);
            target->remove();
            run(10);
        } else if (auto* fp = dynamic_cast<QuestStageFreePlanet*>(&s)) {
            open(QuestStage::systemOf(QuestStage::readInt(fp->planet)));
            run(5);
            // The occupation fleets, where the map has not put its own yet.
            qor::Machine::currentlyUpdatingScene = map;
            for (const auto& piece : QuestStage::split(fp->planet))
                if (const auto held = icon(QuestStage::readInt(piece)); held && held->occupied && !held->occupationShip)
                    held->occupationShip = galaxy::NpcShipIcon::create();
            run(5);
            // The watched ships are removed and the stage is given ten ticks to notice, again and
            // again, because it may take up further ships after the first ones are gone.
            for (int round = 0; round < 5 && !s.done; ++round) {
                for (const auto& watched : fp->ships)
                    if (const auto held = watched.lock()) held->remove();
                run(10);
            }
        } else if (auto* rg = dynamic_cast<QuestStageRobinGoodEncounter*>(&s)) {
            open(4);
            run(10);
            if (const auto outlaw = rg->robinShip.lock()) {  // the player flies up to the outlaw
                // Standing on the same spot leaves no distance between the two ships, and a single
                // tick then lets the stage see the meeting.
                map->playerIcon->position->x = outlaw->position->x;
                map->playerIcon->position->y = outlaw->position->y;
            }
            run(1);
        } else if (dynamic_cast<QuestStageComplete*>(&s) == nullptr) {
            // Flights, take-offs, acts, truces and the story's scenes: fly on.
            leavePort();
            // A stage of this sort ends by itself as time passes on a map, so one is opened if
            // there is none yet. A complete stage is not handled at all, since the quest is meant
            // to rest there.
            if (!map || !qor::Machine::singleton) open(1);
            run(1);
        }
    }

    // Plays the active quest until it rests on a complete stage or leaves the list.
    std::vector<std::string> play(int maxSteps = 200) {
        // Returns the kinds met in order, without their package prefix. A stage that is finished
        // during the visit for an earlier one is never seen as current here and is missing from
        // the list.
        std::vector<std::string> seen;
        for (int step = 0; step < maxSteps; ++step) {
            // Read afresh for each stage, since a finished quest leaves the player's list and
            // another may take its place.
            const auto quest = player().activeQuest();
            if (!quest) break;
            // A shared pointer of its own keeps the stage alive while meet works on it, even if
            // the quest moves on or is dropped meanwhile.
            const auto stage = quest->currentStage();
            if (!stage || dynamic_cast<QuestStageComplete*>(stage.get())) break;
            const int before = quest->stage;
            seen.push_back(stage->getClass().name().substr(std::string("definitions.quest.").size()));
            // A try is repeated while the same quest is still on the same stage number, up to 40
            // times.
            for (int tries = 0; tries < 40 && quest->stage == before && player().activeQuest() == quest; ++tries) {
                // From the second try on, time passes on the map, for stages that wait for a delay
                // or a chance event. In port the visit itself supplies the ticks.
                if (tries > 0 && !port) run(100);
                meet(*stage);
            }
            if (quest->stage == before && player().activeQuest() == quest) {
                // Ends the run with the name of the stage instead of using up the remaining steps
                // on it.
                ADD_FAILURE() << "stuck on " << seen.back() << " (" << stage->description << ")";
                break;
            }
        }
        return seen;
    }
};

}  // namespace

TEST_F(CampaignPlay, TheStoryIsPlayedToItsLastStage) {
    auto story = QuestDefinition::getSpecific(0);
    ASSERT_TRUE(story);
    story->mainQuest = true;
    player().quests = {story};
    open(1);
    const int act = player().act;
    const auto seen = play();
    EXPECT_GE(seen.size(), 25u) << "stages met one by one (a few end in the same visit as the one before)";
    ASSERT_FALSE(player().quests.empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<QuestStageComplete>(story->currentStage()));
    // The campaign data holds two new-act stages, each of which moves the player on by one.
    EXPECT_EQ(player().act, act + 2);
    EXPECT_EQ(story->branch, "outlaw") << "the choice on Old Nassad set the branch";
    EXPECT_EQ(story->currentStage()->isbranch, "outlaw");
    // The rest is on the very last stage, not on a complete stage somewhere before it.
    EXPECT_EQ(story->stage, story->stageCount() - 1);
}

TEST_F(CampaignPlay, ASideQuestTakenInABarIsPaidAndRemembered) {
    support::HeadlessPlatform platform(960, 600);
    open(1);
    land(3, 10);
    qor::Machine::currentlyUpdatingScene = port;
    // Unlike the bare panel in talkInBar, this one is created in full, because the test needs its
    // rows. The port has to be the updating scene by then.
    const auto bar = panels::BarPanel::create();
    std::shared_ptr<panels::BarItem> giver;
    for (const auto& row : bar->allBarItems)
        if (!giver && row->quest && !row->quest->accepted) giver = row;
    ASSERT_TRUE(giver) << "Calder's bar offers a side quest";
    const auto offer = giver->quest;
    giver->doQuestTalk();  // the offer
    giver->doQuestTalk();  // accepted
    ASSERT_EQ(player().quests.size(), 1u);
    // The accepted quest is matched to the offer by template number, so the test does not depend
    // on both being the same object.
    EXPECT_EQ(player().quests[0]->templateNumber, offer->templateNumber);
    EXPECT_TRUE(player().quests[0]->accepted);
    ASSERT_TRUE(player().quests[0]->barPerson);
    EXPECT_EQ(player().quests[0]->barPerson->planetNumber, 3);
    for (const auto& row : bar->allBarItems)  // the bar closes: its offers let go of their givers
        if (row->bp) row->bp->quest = nullptr;
    // Closed and cleaned out before the quest is played, so the open bar cannot affect stages that
    // watch for one.
    bar->remove(false);
    port->entities->cleanUpEntities();
    // Read after acceptance, so that the difference at the end is the reward alone. This holds as
    // long as no stage of the errand changes the player's money.
    const int money = player().money;
    play();
    EXPECT_TRUE(player().quests.empty());
    EXPECT_EQ(player().money, money + offer->reward);
    ASSERT_EQ(player().finishedQuests, std::vector<int>{offer->templateNumber});
    // The player goes through the real save format and back into a new object, so the finished
    // list has to be among the saved fields.
    const auto saved = qor::json::JSON::encode(core::Dynamic(world->player));
    const auto restored = qor::json::JSON::decode(saved).as<definitions::character::PlayerDefinition>();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->finishedQuests, std::vector<int>{offer->templateNumber});
    for (const auto& again : QuestDefinition::getQuestsForPlanet(3))
        EXPECT_NE(again->templateNumber, offer->templateNumber) << "never offered again";
}

TEST_F(CampaignPlay, ACampaignSavedAfterItsBranchReloadsOnIt) {
    auto story = QuestDefinition::getSpecific(0);
    story->mainQuest = true;
    int choice = -1;
    for (int i = 0; i < story->stageCount(); ++i)
        if (story->stages[static_cast<std::size_t>(i)]->isbranch == "outlaw") {
            choice = i;
            break;
        }
    // Fails both for -1, when no stage belongs to the branch, and for 0, since the choice must
    // have stages before it.
    ASSERT_GT(choice, 0);
    story->stage = choice;
    story->branch = "outlaw";  // as the dialog's choice sets it
    player().quests = {story};
    const auto saved = qor::json::JSON::encode(core::Dynamic(world->player));
    const auto restored = qor::json::JSON::decode(saved).as<definitions::character::PlayerDefinition>();
    ASSERT_TRUE(restored);
    // The decoded player is loaded before its quests are read.
    restored->load();
    ASSERT_EQ(restored->quests.size(), 1u);
    const auto& quest = *restored->quests[0];
    EXPECT_EQ(quest.branch, "outlaw");
    EXPECT_EQ(quest.currentStage()->isbranch, "outlaw");
    // Finishing the first stage of the branch makes the quest look for its next one, which is
    // where a lost branch would show.
    quest.currentStage()->done = true;
    // The map updates the world's player, so the restored one has to take that place before the
    // ticks run.
    world->player = restored;
    open(4);
    run(3);
    EXPECT_EQ(restored->quests[0]->currentStage()->isbranch, "outlaw") << "the loyal stages stay skipped";
}

TEST_F(CampaignPlay, TheMarketHoldsBackTheGoodsAStageWantsWhereItBegan) {
    support::HeadlessPlatform platform(960, 600);
    open(1);
    land(3, 1);
    qor::Machine::currentlyUpdatingScene = port;
    const auto offered = [](const panels::CommodityMarket& market) {
        std::vector<std::string> names;
        for (const auto& c : market.sellingList) names.push_back(c->shortName);
        return names;
    };
    const auto before = offered(*panels::CommodityMarket::create());
    // At least two goods, so that something is left to compare once the wanted one is held back.
    ASSERT_GE(before.size(), 2u) << "Calder's market";
    auto fetch = std::make_shared<QuestStageGetCommodity>();
    fetch->commodity = before[0];
    fetch->amount = "5";
    auto errand = std::make_shared<QuestDefinition>();
    errand->stages = {fetch};
    player().quests = {errand};
    // The port was made the updating scene above, and it is from there that the stage can tell
    // where it began.
    fetch->init();  // begun in this port
    const auto after = offered(*panels::CommodityMarket::create());
    // The rest must keep its order: goods A, B and C with A wanted leave B and C.
    EXPECT_EQ(after, std::vector<std::string>(before.begin() + 1, before.end())) << "only the wanted good goes";
}

// The raider a stage sends is met where its marker leads: none of the ships a stage places
// lies hidden in ambush at a dead-space point, where contact would pass it by.
TEST_F(CampaignPlay, AStagesShipNeverLiesInAmbush) {
    open(2);
    int deadSpace = 0;
    for (int i = 0; i < 200; ++i) {
        const auto made = std::dynamic_pointer_cast<galaxy::NpcShipIcon>(
            definitions::quest::QuestScenes::installed().makeShip(definitions::quest::QuestScenes::ShipMake::Spawned));
        // A spawn may yield no ship of this type; such a turn is passed over and adds nothing to
        // the count.
        if (!made) continue;
        deadSpace += made->onPlanet && made->onPlanet->definition && made->onPlanet->definition->deadSpace;
        EXPECT_FALSE(made->ambushMode) << "ship " << i;
        // Taken off at once, so that 200 ships do not gather on the map and affect later spawns.
        made->remove();
    }
    // More than half of the 200 must lie in dead space, otherwise the ambush check above could
    // pass without having been put to the test.
    EXPECT_GT(deadSpace, 100) << "the stage's pirates are placed in dead space, where ambushes are laid";
}
