// Scripted dialogs on the game's real data: the campaign's opening played full screen to its
// end, the queue of overlays, and a full-screen dialog waiting under the battle it starts.

#include "../gui/GuiWorld.h"

#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/DialogDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "dialog/DialogContainer.h"
#include "dialog/DialogStage.h"
#include "qor/font/PrintedBitmapFont.h"
#include "panels/PanelBase.h"
#include "platform/BitmapData.h"
#include "platform/ByteArray.h"
#include "qor/data/DataFile.h"
#include "scenes/BattleScene.h"
#include "scenes/DialogScene.h"
#include "scenes/GameScene.h"
#include "support/Screenshot.h"

using scenes::DialogScene;

namespace {

// Runs scripted dialogs through a live machine whose clock the tests move by hand. Each test
// starts from a game scene already running at the bottom of the stack, creates its dialogs against
// that scene, then alternates clicks with batches of ticks and reads the dialog container's state.
// Scene changes, fades and removals need ticks to happen, so the checks come after a run. A dialog
// made full screen becomes the machine's current scene, while the others are looked up among the
// base scene's entities.
class DialogScenes : public gui_test::GuiWorld {
protected:
    void SetUp() override {
        GuiWorld::SetUp();
        qor::resource::SpriteSheetCollection::createWith({"interface", "icons", "portrait-frame", "portrait0009",
                                                          "portrait0010", "hexbacking", "asteroid_backing",
                                                          "cavemiddle0000", "sundecal"});
        // The machine reads its time from clockMs, so time stands still between calls of run and
        // does not depend on the speed of the host.
        qor::Machine::setClock([this] { return clockMs; });
        machine = qor::Machine::create(960, 600);
        machine->activate();
        base = scenes::GameScene::create();
        machine->pushScene(base);
        enter(base);
        run(30);
    }
    void TearDown() override {
        // These references go first, so that the fixture no longer keeps the machine or the scene
        // alive when the base class cleans up.
        machine = nullptr;
        base = nullptr;
        GuiWorld::TearDown();
    }
    // Each tick moves the clock by 10 before the timer is handled, so run(40) lets 400 pass in 40
    // steps.
    void run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            clockMs += 10;
            machine->handleTimer();
        }
    }
    void clickAt(int x, int y) {
        // Set anew for each click, since the current scene changes in mid-test when a dialog or a
        // battle comes or goes.
        mouse().setScene(machine->currentScene);
        press(x, y);
        // One tick with the button down lets the machine see the press before the release. None
        // follows the release, so callers run more ticks before they check the effect.
        run(1);
        release();
    }
    // A button's position is its centre, so it serves as the click point without any offset.
    void clickNext(const dialog::DialogContainer& dc) {
        clickAt(static_cast<int>(dc.next->position->x), static_cast<int>(dc.next->position->y));
    }
    // Null when the current scene is of another kind, which the tests also use to show that a
    // dialog has gone.
    std::shared_ptr<DialogScene> dialogOnTop() const {
        return std::dynamic_pointer_cast<DialogScene>(machine->currentScene);
    }
    int clockMs = 0;
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<scenes::GameScene> base;
};

}  // namespace

TEST_F(DialogScenes, TheCampaignsOpeningPlaysFullScreenToItsEnd) {
    auto& player = *world->player;
    player.money = 1000;
    // The dialog is created outside any tick, so the scene it belongs to has to be named by hand.
    qor::Machine::currentlyUpdatingScene = base;
    DialogScene::create(0, "dialog_derader.dat", true);
    run(40);
    const auto scene = dialogOnTop();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->dc);
    const auto dc = scene->dc;
    ASSERT_GE(dc->stages.size(), 4u);
    EXPECT_TRUE(dc->isHidden()) << "no framed panel full screen";
    EXPECT_EQ(dc->backingNumber, 1) << "the first stage's backdrop";
    ASSERT_TRUE(dc->backing);
    EXPECT_FALSE(dc->backing->empty());
    const auto shot = support::screenshot("dialog-opening.png");
    ASSERT_TRUE(shot);
    // The speaker's name is drawn on the box, not hidden under it.
    const auto& name = *dc->stages.at(0)->nameDisplay;
    // Positions are in game units on a screen 960 wide, while the shot may be larger: at 1920
    // pixels unit is 2, and 30 units become 60 pixels.
    const double unit = shot->width() / 960.0;
    const auto px = [unit](double units) { return static_cast<int>(units * unit); };
    EXPECT_GT(support::brightest(*shot, px(name.position->x - 30), px(name.position->y - 10), px(name.position->x + 30),
                                 px(name.position->y + 4)),
              0x80u);
    // Next and Skip side by side.
    EXPECT_LE(dc->next->position->x + dc->next->getWidth() / 2, dc->skip->position->x - dc->skip->getWidth() / 2);

    // The captain asks each question in turn, as a person does: after each answer the talk
    // comes back to its list, until the last answer goes on.
    std::size_t asked = 0, offered = 0;
    // The cap of 60 rounds turns a dialog that never ends into failed checks below instead of a
    // hang.
    for (int round = 0; round < 60 && !dc->fakeRemoved; ++round) {
        const auto& stage = *dc->stages.at(static_cast<std::size_t>(dc->curStage));
        if (stage.hasChoices()) {
            offered = stage.choiceButtons.size();
            run(60);
            // The answers heard stand dimmed beside the last, which goes on and is never heard.
            const auto red = [&stage](std::size_t k) {
                // The darkest line of text stands for the whole answer; lines without a font are
                // passed over, and 1 means no dimming.
                double least = 1;
                for (const auto& line : *stage.choiceButtons[k]->children)
                    if (line->pbf) least = std::min(least, line->pbf->tintr);
                return least;
            };
            // The last answer is the yardstick, so the loop stops before it. With asked = 1 and
            // offered = 3, answer 1 must be darker than answer 3 by more than 0.1, and answer 2
            // must not.
            for (std::size_t k = 0; k + 1 < offered; ++k)
                EXPECT_EQ(red(k) < red(offered - 1) - 0.1, k < asked) << "answer " << k + 1 << " after " << asked;
            // Clamped to the last answer: should the question return after all three were given,
            // index 2 is clicked again and asked reaches 4, which fails the comparison with
            // offered.
            const auto& answer = stage.choiceButtons.at(std::min(asked, offered - 1));
            EXPECT_FALSE(answer->isHidden()) << "answer " << asked + 1 << " offered";
            clickAt(static_cast<int>(answer->position->x), static_cast<int>(answer->position->y));
            ++asked;
        } else {
            clickNext(*dc);
            run(2);
        }
    }
    EXPECT_EQ(offered, 3u) << "the opening asks the player something";
    EXPECT_EQ(asked, offered) << "the question came back after each answer but the last";
    EXPECT_TRUE(dc->fakeRemoved);
    EXPECT_GT(player.money, 1000) << "Hardgrove pays for the first cargo";
    // fakeRemoved is set first; the real removal and the pop of the scene are checked only after
    // these further ticks.
    run(80);
    EXPECT_TRUE(dc->_removed);
    EXPECT_FALSE(dialogOnTop()) << "the dialog scene pops itself";
    EXPECT_EQ(machine->scenes.size(), 1u);
}

TEST_F(DialogScenes, OverlaysWaitForTheInputAndOpenOneAfterAnother) {
    qor::Machine::currentlyUpdatingScene = base;
    DialogScene::create(0, "dialog_galili.dat");
    DialogScene::create(0, "dialog_derader.dat");
    DialogScene::create(0, "dialog_galili.dat");
    // Gathers the containers afresh at each call, leaving out those already marked as removed.
    const auto open = [this] {
        std::vector<std::shared_ptr<dialog::DialogContainer>> out;
        for (const auto& e : *base->entities->every<dialog::DialogContainer>())
            if (!e->_removed) out.push_back(std::static_pointer_cast<dialog::DialogContainer>(e));
        return out;
    };
    ASSERT_EQ(open().size(), 1u) << "the first at once";
    EXPECT_EQ(DialogScene::creationQueue.size(), 2u);
    run(20);
    EXPECT_EQ(open().size(), 1u) << "the others wait";
    // One past the last stage index counts as the end of the talk, which saves clicking through
    // it.
    open()[0]->curStage = static_cast<int>(open()[0]->stages.size());
    run(80);
    ASSERT_EQ(open().size(), 1u);
    EXPECT_EQ(open()[0]->dialogFile, "dialog_derader.dat") << "oldest first";
    EXPECT_EQ(DialogScene::creationQueue.size(), 1u);
    // The two queues must shrink together, from two entries to one as the second dialog opens.
    EXPECT_EQ(DialogScene::creationFilesQueue.size(), 1u);
}

TEST_F(DialogScenes, AFullScreenDialogWaitsUnderTheBattleItStarts) {
    auto fight = std::make_shared<definitions::quest::DialogDefinition>();
    fight->df = qor::data::DataFile::create(platform::ByteArray::fromString(
        "Dialog0001:\n\tOne:\n\t\tname=Derader\n\t\ttext=Guns out.\n\t\tbattlelevel=3\n\t\tbattlename=Mad Harry\n"
        "\tTwo:\n\t\tname=Derader\n\t\ttext=That went well.\n"));
    // Registered under this name, the script made above is found by create as if it were one of
    // the game's own.
    definitions::quest::DialogDefinition::allDialogFiles["dialog_fight.dat"] = fight;
    // A battle needs a ship on each side: the opponent's comes from the hull templates.
    using definitions::ship::ShipDefinition;
    // The shared table is kept before load changes it and put back at the end, so that later tests
    // find it as it was.
    const auto templates = ShipDefinition::allDefinitions;
    ShipDefinition::load();
    auto own = ShipDefinition::create();
    own->health = own->totalHealth = 1000;
    world->player->ships = {own};
    qor::Machine::currentlyUpdatingScene = base;
    DialogScene::create(0, "dialog_fight.dat", true);
    run(40);
    const auto scene = dialogOnTop();
    ASSERT_TRUE(scene);
    const auto dc = scene->dc;
    clickNext(*dc);
    run(2);
    clickNext(*dc);
    run(40);
    const auto battle = std::dynamic_pointer_cast<scenes::BattleScene>(machine->currentScene);
    ASSERT_TRUE(battle);
    EXPECT_TRUE(battle->questBattle);
    ASSERT_TRUE(battle->enemy);
    EXPECT_EQ(battle->enemy->name, "Mad Harry");
    EXPECT_EQ(battle->enemy->targetShipLevel, 3);
    // Popping the battle directly ends it without a fight; the ticks after it let the dialog come
    // back.
    battle->popScene();
    run(40);
    ASSERT_EQ(machine->currentScene, scene) << "the same dialog, kept on the stack";
    EXPECT_EQ(scene->dc, dc);
    // Stage 0 carried the battle, so standing at 1 shows that the talk went on and will not start
    // the fight again.
    EXPECT_EQ(dc->curStage, 1);
    ShipDefinition::allDefinitions = templates;
}
