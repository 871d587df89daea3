// The editor's modal panels: the base's layout and boxes, the level information panel, and
// the load and save panels against a fake game-data service.

#include "qor/Config.h"
#include "qor/editor/EditorWorld.h"
#include "qor/editor/Level.h"
#include "qor/editor/LevelInfoPanel.h"
#include "qor/editor/LevelSet.h"
#include "qor/editor/PanelDelete.h"
#include "qor/editor/PanelLoad.h"
#include "qor/editor/PanelSave.h"
#include "qor/editor/PanelSaveDone.h"
#include "qor/plugins/Draggable.h"
#include "qor/plugins/EntityButton.h"
#include "qor/templates/InputBox.h"
#include "qor/templates/MultiChoice.h"
#include "qor/tools/Base64.h"
#include "qor/tools/GUILayer.h"
#include "support/GameDataService.h"

using qor::editor::PanelLoad;
using qor::editor::PanelSave;
using qor::game::Entity;

namespace editor_test {

namespace {

struct Box {
    double left, top, right, bottom;
};

// The position is taken as the centre, so half the size goes to either side. The OK button, 90 by
// 32 at (435, 436), gives left 390, right 480, top 420 and bottom 452.
Box boxOf(const Entity& e) {
    const double w = e.getWidth(), h = e.getHeight();
    return {e.position->x - w / 2, e.position->y - h / 2, e.position->x + w / 2, e.position->y + h / 2};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap. The layout needs
// that: OK ends at x 480 where Cancel begins, and both start at y 420 where the backing ends.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class PanelTest : public EditorWorld {
protected:
    // The base comes first because the later steps use the world it sets up. The fake service
    // knows one user, under the key the editor is configured with, and the packs the tests store
    // belong to that user.
    void SetUp() override {
        EditorWorld::SetUp();
        service.addUser("admin", qor::Config::editorLoginKey);
        qor::Config::levelServiceUrl = service.url();
        settle();
    }
    // Tells whether dragging is suspended, judged by the Draggable plugin of the first panel
    // object. Without such a plugin the answer is false too, so a true result also shows that one
    // was found.
    bool dormant() const {
        const auto& crate = editor->panelObjects[0];
        for (const auto& p : crate->plugins)
            if (const auto d = std::dynamic_pointer_cast<qor::plugins::Draggable>(p)) return d->dormant;
        return false;
    }
    support::GameDataService service;
};

}  // namespace

TEST_F(PanelTest, ThePanelSitsCentredWithOkAndCancelSideBySideBelowIt) {
    key('I');
    const auto panel = editor->infoPanel;
    ASSERT_TRUE(panel);
    EXPECT_TRUE(editor->panelOpen());
    EXPECT_TRUE(dormant());
    EXPECT_EQ(panel->position->x, 480);
    EXPECT_EQ(panel->position->y, 300);
    // A 360 by 240 backing; 90 by 32 buttons meeting on the centre line, tops on its bottom.
    EXPECT_EQ(panel->ok->position->x, 435);
    // 300 for the centre, 120 for half the backing and 16 for half the button.
    EXPECT_EQ(panel->ok->position->y, 436);
    EXPECT_EQ(panel->cancel->position->x, 525);
    EXPECT_EQ(panel->cancel->position->y, 436);
    EXPECT_FALSE(overlap(boxOf(*panel->ok), boxOf(*panel->cancel)));
    EXPECT_FALSE(overlap(boxOf(*panel->ok), boxOf(*panel)));
    EXPECT_EQ(panel->ok->getImage()->id, "panelok.png");
    EXPECT_EQ(panel->cancel->getImage()->id, "panelcancel.png");

    const auto& name = *panel->levelName;
    // An input box is placed by its left edge, unlike the buttons: 480 less half of the 300 width
    // is 330, which leaves 30 on either side inside the 360 backing.
    EXPECT_EQ(name.position->x, 330);
    EXPECT_EQ(name.position->y, 186);
    EXPECT_EQ(name.creationWidth, 300);
    EXPECT_EQ(name.creationHeight, 28);
    EXPECT_EQ(name.maxChars, 40);
    EXPECT_TRUE(name.restrictChars);
    const auto& briefing = *panel->data;
    EXPECT_EQ(briefing.position->x, 330);
    EXPECT_EQ(briefing.position->y, 244);
    EXPECT_EQ(briefing.creationHeight, 112);
    EXPECT_EQ(briefing.maxChars, 500);
    EXPECT_FALSE(briefing.restrictChars);
    EXPECT_EQ(name.getText(), "new level");
    EXPECT_EQ(briefing.getText(), "null");
    EXPECT_EQ(panel->getName(), "LOAD A LEVEL PACK");
    EXPECT_EQ(panel->panelWidth(), 600);
    EXPECT_EQ(panel->panelHeight(), 500);
}

TEST_F(PanelTest, OkWritesTheLevelsNameAndBriefingCancelLeavesThem) {
    // The rounds share one level, so a round starts from what the last one left. The final one
    // clears both texts, which shows that OK writes empty text rather than skipping it.
    const struct {
        bool ok;
        const char* name;
        const char* briefing;
    } cases[] = {{true, "The gate", "Reach the gate."}, {false, "The gate", "Reach the gate."}, {true, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ok ? "ok " : "cancel ") + c.name);
        const auto level = editor->getCurrentLevel();
        // Copied before the panel opens, since level points at the object that OK changes.
        const std::string oldName = level->name, oldBriefing = level->data;
        key('I');
        const auto panel = editor->infoPanel;
        tick();
        panel->levelName->setText(c.name);
        panel->data->setText(c.briefing);
        const auto ok = panel->ok, cancel = panel->cancel;
        click(c.ok ? ok : cancel);
        EXPECT_TRUE(panel->_removed);
        EXPECT_TRUE(ok->_removed);
        EXPECT_TRUE(cancel->_removed);
        EXPECT_EQ(level->name, c.ok ? c.name : oldName);
        EXPECT_EQ(level->data, c.ok ? c.briefing : oldBriefing);
        EXPECT_FALSE(editor->panelOpen());
        EXPECT_TRUE(editor->saveButton->button->enabled);
        EXPECT_FALSE(dormant()) << "the drags wake once the panel is gone";
    }
    key(187);
    EXPECT_EQ(editor->levelIndex, 1) << "the level keys work again";
}

TEST_F(PanelTest, APanelWithoutTitleClosesAndTheOthersHaveTheirNamesAndSizes) {
    editor->guiLayer->push([this] { return editor->createSaveDone(); });
    ASSERT_EQ(editor->guiLayer->children.back()->elements->size(), 1u);
    auto done =
        std::dynamic_pointer_cast<qor::editor::PanelSaveDone>(editor->guiLayer->children.back()->elements->at(0));
    ASSERT_TRUE(done);
    EXPECT_EQ(done->getName(), "SAVED");
    EXPECT_EQ(done->panelWidth(), 480);
    EXPECT_EQ(done->panelHeight(), 300);
    // Called by hand, because no tick runs between the push and the checks. It must manage without
    // a title, so header stays empty.
    done->initialise();
    EXPECT_FALSE(done->header);
    done->remove();
    EXPECT_TRUE(done->ok->_removed);
    EXPECT_FALSE(editor->panelOpen());
    // This panel is made directly, not pushed, and its delete fields are filled by hand in place
    // of a choice from the list. createDelete must carry them over into the confirmation panel.
    auto load = PanelLoad::create(editor->guiLayer);
    load->deleteName = "Alpha";
    load->deletePublic = "pubA";
    load->deletePrivate = "privA";
    auto deletion = load->createDelete().at(0).as<qor::editor::PanelDelete>();
    ASSERT_TRUE(deletion);
    EXPECT_EQ(deletion->levelPublic, "pubA");
    EXPECT_EQ(deletion->levelPrivate, "privA");
    EXPECT_EQ(deletion->getName(), "CONFIRM DELETION");
    deletion->initialise();
    EXPECT_EQ(deletion->messageLines[1], "\"Alpha\"");
    EXPECT_EQ(deletion->strObjs.size(), 3u);
    EXPECT_EQ(PanelSave::create(editor->guiLayer)->getName(), "SAVE LEVEL PACK");
}

TEST_F(PanelTest, AnEmptyListOffersNothingAndOkClosesThePanel) {
    click(editor->loadButton);
    const auto panel = editor->loadPanel;
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->cancel->button->enabled) << "until the list has been read";
    tickUntil([&] { return panel->cancel->button->enabled; });
    EXPECT_TRUE(panel->mc->options.empty());
    EXPECT_FALSE(panel->mc->loadingIcon);
    EXPECT_EQ(panel->mc->getSelected(), -1);
    ASSERT_TRUE(PanelLoad::options);
    // With no packs to choose from, OK closes the panel; in a list that has packs but no choice it
    // does nothing.
    click(panel->ok);
    EXPECT_TRUE(panel->_removed);
    EXPECT_FALSE(editor->panelOpen());
}

// Follows a load through its two stages: at 0 the panel waits for a choice, at 1 the chosen pack
// is being fetched. The reply then makes that pack the current one and closes the panel.
TEST_F(PanelTest, OkLoadsTheChosenPackOnceAndNothingWhileNoneIsChosen) {
    // Both packs carry the same encoded and compressed level set, so what tells them apart
    // afterwards is the name and the keys of their records.
    const std::string pack = qor::tools::Base64::compress(qor::editor::LevelSet::create()->encode());
    service.store({"level", "pubA", "privA", "admin", {{"name", "Alpha"}, {"data", pack}}});
    service.store({"level", "pubB", "privB", "admin", {{"name", "Beta"}, {"data", pack}}});
    const auto editing = editor->currentLevelSet;
    click(editor->loadButton);
    const auto panel = editor->loadPanel;
    tickUntil([&] { return !panel->mc->options.empty(); });
    EXPECT_EQ(panel->displayOptions, (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(panel->mc->getSelected(), 0);
    // The first pack is selected from the start, so the state without a choice is made by clearing
    // the buttons directly.
    for (const auto& option : panel->mc->options) option->button->selected = false;
    click(panel->ok);
    EXPECT_EQ(panel->stage, 0) << "no pack chosen: OK does nothing";
    EXPECT_FALSE(panel->_removed);
    click(panel->mc->options[1]);
    EXPECT_EQ(panel->mc->getSelected(), 1);
    // Counted after the list has been read, so the fetch is what the later total adds.
    const auto before = service.requests().size();
    click(panel->ok);
    EXPECT_EQ(panel->stage, 1);
    ASSERT_TRUE(editor->requestedLevelSet);
    EXPECT_EQ(editor->requestedLevelSet->publicKey, "pubB");
    EXPECT_EQ(editor->currentLevelSet, editing) << "the pack being edited stays until the chosen one arrives";
    EXPECT_EQ(editing->privateKey, "");
    EXPECT_FALSE(panel->ok->button->enabled);
    click(panel->ok);
    EXPECT_EQ(panel->stage, 1) << "a second OK finds the pack being fetched";
    tickUntil([&] { return panel->_removed; });
    EXPECT_TRUE(panel->_removed);
    EXPECT_EQ(service.requests().size(), before + 1) << "one fetch";
    EXPECT_EQ(editor->currentLevelSet->name, "Beta");
    EXPECT_EQ(editor->currentLevelSet->publicKey, "pubB");
    EXPECT_EQ(editor->currentLevelSet->privateKey, "privB");
    EXPECT_FALSE(editor->requestedLevelSet);
}

TEST_F(PanelTest, ElevenPacksMakeTwoPagesAndNoClickReachesTwoButtons) {
    for (int i = 1; i <= 11; ++i)
        service.store({"level", "pub" + std::to_string(i), "priv", "admin", {{"name", "Pack " + std::to_string(i)}}});
    click(editor->loadButton);
    const auto panel = editor->loadPanel;
    tickUntil([&] { return !panel->mc->options.empty(); });
    ASSERT_TRUE(panel->mc->next);
    const std::vector<std::shared_ptr<Entity>> buttons = {panel->ok, panel->cancel, panel->mc->next, panel->mc->last};
    // j starts after i, so the four buttons give six pairs and none is compared with itself.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(overlap(boxOf(*buttons[i]), boxOf(*buttons[j]))) << i << " and " << j;
    EXPECT_EQ(panel->mc->next->getImage()->id, "EditorPanelNext.png");
    click(panel->mc->next);
    EXPECT_EQ(panel->mc->currentPage, 1);
    EXPECT_FALSE(panel->_removed) << "the page button is not the OK button";
    click(panel->cancel);
    EXPECT_TRUE(panel->_removed);
    EXPECT_TRUE(panel->mc->next->_removed);
}

// The state is 0 while a name is typed, 1 while the save is under way and 2 once there is an
// outcome. OK starts the save in the first and closes the panel in the last.
TEST_F(PanelTest, AnEmptyNameSavesNothingAndASaveShowsTheAddressToPlayItAt) {
    click(editor->saveButton);
    const auto panel = editor->savePanel;
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->textField->getText(), "unnamed");
    tick();
    panel->textField->setText("");
    click(panel->ok);
    EXPECT_EQ(panel->state, 0);
    // No request so far also means that opening the panel did not contact the service.
    EXPECT_TRUE(service.requests().empty());
    panel->textField->setText("First pack");
    click(panel->ok);
    EXPECT_EQ(panel->state, 1);
    EXPECT_FALSE(panel->ok->button->enabled);
    EXPECT_TRUE(panel->loadingIcon);
    tickUntil([&] { return panel->state == 2; });
    ASSERT_EQ(panel->state, 2);
    EXPECT_EQ(editor->currentLevelSet->name, "First pack");
    EXPECT_EQ(editor->currentLevelSet->publicKey, "pub1");
    tick(2);
    EXPECT_EQ(panel->textField->getText(), qor::Config::levelPlayUrl + "pub1/");
    EXPECT_FALSE(panel->textField->editable);
    EXPECT_TRUE(panel->ok->button->enabled);
    EXPECT_TRUE(panel->cancel->button->enabled);
    click(panel->ok);
    EXPECT_TRUE(panel->_removed);
    EXPECT_TRUE(editor->saveButton->button->enabled) << "the base layer comes back enabled";
}

// A store counts only when the service says "ok": an error status, or a reply below 400
// that says anything else, leaves the pack unsaved.
TEST_F(PanelTest, AStoreThatFailsIsNotReportedAsASave) {
    // The first field is the request path that is made to fail, empty for none. A new pack can
    // fail at create or at the set that follows, while a pack saved before has its keys already
    // and fails at set. The 200 and 302 cases send a reply whose text is not "ok".
    const struct {
        const char* failing;
        int storeStatus;  // 0: the service's own answer
        bool savedBefore;
    } cases[] = {{"/gamedata/create/", 0, false}, {"/gamedata/set/", 0, false}, {"/gamedata/set/", 0, true},
                 {"", 200, false},                {"", 200, true},               {"", 302, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.failing) + " " + std::to_string(c.storeStatus) +
                     (c.savedBefore ? " of a saved pack" : " of a new pack"));
        // A new service for each round, so a failure set up for one case does not carry over to
        // the next. Its address replaces that of the fixture's service.
        support::GameDataService failing;
        failing.addUser("admin", qor::Config::editorLoginKey);
        if (*c.failing) failing.failRequests(c.failing);
        if (c.storeStatus) failing.answerStoresWith({c.storeStatus, "no such item"});
        // The record has the same keys the editor is given below, so that the case fails for its
        // own reason and not because the pack is unknown.
        if (c.savedBefore) failing.store({"level", "pub9", "priv9", "admin", {}});
        qor::Config::levelServiceUrl = failing.url();
        editor->currentLevelSet->publicKey = c.savedBefore ? "pub9" : "";
        editor->currentLevelSet->privateKey = c.savedBefore ? "priv9" : "";
        click(editor->saveButton);
        const auto panel = editor->savePanel;
        click(panel->ok);
        // State 2 is reached after a failure as well; whether the pack was saved shows in which of
        // textField and notSavedLine is set.
        tickUntil([&] { return panel->state == 2; });
        EXPECT_EQ(panel->state, 2);
        EXPECT_FALSE(panel->textField) << "no address: nothing was saved";
        ASSERT_TRUE(panel->notSavedLine);
        EXPECT_EQ(panel->notSavedLine->vars->get("oldText").toString(), "The level pack was not saved");
        EXPECT_TRUE(panel->ok->button->enabled);
        EXPECT_TRUE(panel->cancel->button->enabled);
        // This covers the new pack whose create went through and whose set failed: it ends without
        // a private key.
        EXPECT_EQ(editor->currentLevelSet->privateKey, c.savedBefore ? "priv9" : "") << "the keys stay";
        click(panel->cancel);
        EXPECT_TRUE(panel->_removed);
    }
}

}  // namespace editor_test
