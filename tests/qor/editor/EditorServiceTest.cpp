// The editor against a fake game-data service on the loopback server: a designer's session
// from placing entities to saving the pack and fetching it back, and the fetch replies.

#include "core/Trace.h"
#include "qor/Config.h"
#include "qor/editor/EditorEntity.h"
#include "qor/editor/EditorWorld.h"
#include "qor/editor/Level.h"
#include "qor/editor/LevelSet.h"
#include "qor/editor/PanelLoad.h"
#include "qor/editor/PanelSave.h"
#include "qor/flash/display/View.h"
#include "qor/plugins/EntityButton.h"
#include "qor/templates/InputBox.h"
#include "qor/templates/MultiChoice.h"
#include "qor/tools/Base64.h"
#include "support/GameDataService.h"

using qor::editor::LevelSet;
using qor::game::Entity;

namespace editor_test {

namespace {

// Runs every test against a loopback service of its own, which the panels reach by real requests.
// The helpers work the panels by clicks, as a designer would, and wait for the replies with
// tickUntil. An ASSERT inside a helper returns from that helper only, so the test calling it goes
// on after the failure.
class ServiceTest : public EditorWorld {
protected:
    void SetUp() override {
        EditorWorld::SetUp();
        // The same key appears in the chown request that the first save sends, so the service has
        // to know it under this user.
        service.addUser("admin", qor::Config::editorLoginKey);
        // The address is a static setting shared by all tests, so each SetUp points it at the
        // current service.
        qor::Config::levelServiceUrl = service.url();
        // Interface layers take no input in a scene's first ticks; without this wait the first
        // click on a button would be lost.
        settle();
    }
    void save(const std::string& name) {
        click(editor->saveButton);
        const auto panel = editor->savePanel;
        panel->textField->setText(name);
        click(panel->ok);
        // tickUntil gives up after five seconds without reporting it, so the assertion below is
        // what turns a missing reply into a failure.
        tickUntil([&] { return panel->state == 2; });
        ASSERT_EQ(panel->state, 2);
        // The same button serves twice: the first click starts the save, this one dismisses the
        // finished panel, after which the editor's save button can be used again.
        click(panel->ok);
    }
    // Opens the load panel and asks for the listed pack of that name; the panel closes once
    // the pack is on screen, or says why it was not loaded.
    void choose(const std::string& name) {
        click(editor->loadButton);
        const auto panel = editor->loadPanel;
        // The options appear when the list reply has arrived. If none come, the search below finds
        // nothing, and 0 < 0 fails the assertion.
        tickUntil([&] { return !panel->mc->options.empty(); });
        const auto& names = panel->displayOptions;
        // A name's place in displayOptions is also the place of its button in mc->options. A name
        // that is not listed gives the size of the list, which the assertion stops before it is
        // used as an index.
        const auto at = std::find(names.begin(), names.end(), name) - names.begin();
        ASSERT_LT(static_cast<std::size_t>(at), names.size());
        click(panel->mc->options[static_cast<std::size_t>(at)]);
        click(panel->ok);
        // Removal means that the pack was loaded, stage 2 that the panel stays open with its
        // message. Waiting for either lets the same helper serve good and failing fetches.
        tickUntil([&] { return panel->_removed || panel->stage == 2; });
    }
    void load(const std::string& name) {
        choose(name);
        ASSERT_TRUE(editor->loadPanel->_removed);
    }
    // An item the service holds, with a pack named `inside` stored under the name `outside`.
    void storePack(const std::string& inside, const std::string& outside) {
        // Inside and outside names differ so that a test can tell which of the two the loaded pack
        // ended up with.
        auto pack = LevelSet::create();
        pack->name = inside;
        pack->levels[0]->name = "stored level";
        // The owner is the user registered in SetUp, under whom the load panel lists packs. The
        // two keys are fixed so that the test can look for them on the loaded pack.
        service.store({"level",
                       "pubS",
                       "privS",
                       "admin",
                       {{"name", outside}, {"data", qor::tools::Base64::compress(pack->encode())}}});
    }
    struct Placed {
        std::string objClass;
        double x, y;
    };
    // Copies class names and positions instead of keeping the entities, so a snapshot stays
    // comparable after a level change or a load has replaced them.
    std::vector<Placed> onScreen() {
        std::vector<Placed> out;
        for (const auto& e : editor->placedEntities)
            out.push_back({e->getClass().name(), e->position->x, e->position->y});
        return out;
    }
    // Compares place by place, so the order of the entities counts too. The size check comes first
    // because the loop indexes b with a's length.
    static void expectSame(const std::vector<Placed>& a, const std::vector<Placed>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].objClass, b[i].objClass) << i;
            EXPECT_EQ(a[i].x, b[i].x) << i;
            EXPECT_EQ(a[i].y, b[i].y) << i;
        }
    }
    // A member of the fixture, so it still exists when TearDown lets go of the editor.
    support::GameDataService service;
};

}  // namespace

TEST_F(ServiceTest, APackPlacedSteppedThroughSavedListedAndFetchedComesBackTheSame) {
    drag(854, 170, 300, 200);  // a crate
    drag(918, 170, 500, 260);  // a beacon
    // Differs from the default of 0, so finding 12 after the load shows that the extra data made
    // the whole trip.
    std::dynamic_pointer_cast<Beacon>(editor->placedEntities[1])->frequency = 12;
    editor->view->camera->setValues(400, 0);
    drag(854, 234, 700, 400);  // a hull, beyond the level's right edge
    // With the camera at 400, window x 700 is world x 1100. The hull is 104 wide and centred
    // there, so the level grows to 1100 + 52 = 1152.
    EXPECT_EQ(editor->getCurrentLevel()->rightEdge, 1100 + 52);
    editor->view->camera->setValues(0, 0);
    const auto placed = onScreen();

    // Key 187 steps to the next level, which is empty, and 189 steps back; the entities must
    // return in the same order and places.
    key(187);
    EXPECT_TRUE(editor->placedEntities.empty());
    key(189);
    expectSame(onScreen(), placed);

    save("Asteroid run");
    // A pack without keys needs three requests: create an item, hand it to the user, then store
    // the data. The second save below adds just one, giving four.
    EXPECT_EQ(service.requests(),
              (std::vector<std::string>{"GET /gamedata/create/vellumar/level/",
                                        "GET /gamedata/chown/pub1/priv1/" + qor::Config::editorLoginKey + "/",
                                        "POST /gamedata/set/pub1/priv1/"}));
    EXPECT_EQ(service.item("pub1").fields.at("name"), "Asteroid run");
    EXPECT_TRUE(editor->saveButton->button->enabled) << "enabled again with the base layer";
    save("Asteroid run");
    EXPECT_EQ(service.requests().back(), "POST /gamedata/set/pub1/priv1/") << "known keys: straight to the store";
    EXPECT_EQ(service.requests().size(), 4u);

    // Replacing the pack means that what is compared after the load can have come from the service
    // alone. Standing at the second level also shows that a load returns to the first.
    editor->currentLevelSet = LevelSet::create();  // a fresh pack on screen, at its second level
    editor->changeLevel(0, false);
    key(187);
    EXPECT_TRUE(editor->placedEntities.empty());
    EXPECT_EQ(caption(), "Level: 2");

    load("Asteroid run");
    EXPECT_EQ(caption(), "Level: 1") << "the caption follows the load";
    EXPECT_TRUE(editor->loaded);
    EXPECT_EQ(editor->currentLevelSet->name, "Asteroid run");
    EXPECT_EQ(editor->currentLevelSet->publicKey, "pub1");
    EXPECT_EQ(editor->currentLevelSet->privateKey, "priv1");
    // The step with key 187 gave the pack its second level before it was saved, and that level
    // comes back although it is empty.
    ASSERT_EQ(editor->currentLevelSet->levels.size(), 2u);
    EXPECT_EQ(editor->levelIndex, 0);
    expectSame(onScreen(), placed);
    EXPECT_EQ(std::dynamic_pointer_cast<Beacon>(editor->placedEntities[1])->frequency, 12);
    const auto& level = *editor->getCurrentLevel();
    EXPECT_EQ(std::vector<int>({level.leftEdge, level.rightEdge, level.topEdge, level.bottomEdge}),
              std::vector<int>({0, 1152, -200, 600}));
}

// Each line of the reply takes effect as it is read, so the later one decides the name: data then
// name gives "Outside", name then data gives "Inside".
TEST_F(ServiceTest, TheLinesOfAFetchReplyActInTheirOrder) {
    const struct {
        const char* what;
        bool nameFirst, crlf;
        std::string name;
    } cases[] = {
        {"data then name: the name renames the fetched pack", false, false, "Outside"},
        {"name then data: the name in the data stands", true, false, "Inside"},
        {"CR LF line ends keep the closing quote", false, true, "Outside\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        service.answerNameFirst(c.nameFirst);
        service.answerWithCrLf(c.crlf);
        storePack("Inside", "Outside");
        // A fresh pack for each case, so that the name and keys loaded by the case before cannot
        // satisfy the checks.
        editor->currentLevelSet = LevelSet::create();
        editor->changeLevel(0, false);
        auto replaced = place("editor_test.Crate", 10, 20);
        load("Outside");
        EXPECT_EQ(editor->currentLevelSet->name, c.name);
        EXPECT_EQ(editor->currentLevelSet->levels[0]->name, "stored level");
        EXPECT_EQ(editor->currentLevelSet->publicKey, "pubS");
        EXPECT_EQ(editor->currentLevelSet->privateKey, "privS");
        EXPECT_TRUE(replaced->_removed);
    }
}

TEST_F(ServiceTest, AFailedListReadsAsAnEmptyOne) {
    service.failRequests("/gamedata/ownedby/");
    click(editor->loadButton);
    const auto panel = editor->loadPanel;
    // With no options to wait for, the enabled cancel button is the sign that the failed reply has
    // been handled.
    tickUntil([&] { return panel->cancel->button->enabled; });
    EXPECT_TRUE(panel->mc->options.empty());
    click(panel->ok);
    EXPECT_TRUE(panel->_removed);
}

// A fetch that fails or brings no pack keeps the pack being edited with its keys, so saving
// afterwards makes a pack of its own and the chosen pack on the service keeps its levels.
TEST_F(ServiceTest, AFetchWithoutAPackKeepsThePackAndTheNextSaveLeavesTheChosenPackAlone) {
    const struct {
        const char* what;
        bool fetchFails;
        std::string data;
        std::string message;
    } cases[] = {
        {"the fetch fails", true, "", "The level pack could not be fetched"},
        {"data that is no pack", false, "bm90IGEgcGFjaw==", "The reply held no level pack"},
        {"data of another class",
         false,
         qor::tools::Base64::compress(R"(json/{"x":1,"y":2,"proto":"qor.tools.Point"})"),
         "The reply held no level pack"},
        {"no data at all", false, "", "The reply held no level pack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A service for each case starts with an empty request log and hands out pub1 again, which
        // the checks below rely on.
        support::GameDataService chosen;
        chosen.addUser("admin", qor::Config::editorLoginKey);
        const support::GameDataService::Item stored = {
            "level", "pubC", "privC", "admin", {{"name", "Chosen"}, {"data", c.data}, {"metadata", ""}}};
        chosen.store(stored);
        if (c.fetchFails) chosen.failRequests("/gamedata/get/");
        qor::Config::levelServiceUrl = chosen.url();
        editor->currentLevelSet = LevelSet::create();
        editor->currentLevelSet->name = "Mine";
        editor->changeLevel(0, false);
        // Kept as a pointer, so the later comparison asks for the very same pack and not just an
        // equal one.
        const auto before = editor->currentLevelSet;
        auto kept = place("editor_test.Crate", 10, 20);

        choose("Chosen");
        const auto panel = editor->loadPanel;
        ASSERT_EQ(panel->stage, 2);
        // Asserted, not expected, because the next line reads through it.
        ASSERT_TRUE(panel->notLoadedLine);
        EXPECT_EQ(panel->notLoadedLine->vars->get("oldText").toString(), c.message);
        EXPECT_TRUE(panel->ok->button->enabled);
        EXPECT_EQ(editor->currentLevelSet, before);
        EXPECT_EQ(editor->currentLevelSet->name, "Mine");
        // Still without keys: had the failed fetch left pubC here, the save below would go
        // straight to the chosen pack.
        EXPECT_EQ(editor->currentLevelSet->publicKey, "");
        EXPECT_EQ(editor->currentLevelSet->privateKey, "");
        EXPECT_FALSE(editor->loaded);
        EXPECT_FALSE(kept->_removed) << "the level on screen stays";
        click(panel->ok);
        EXPECT_TRUE(panel->_removed);

        save("Mine");
        EXPECT_EQ(editor->currentLevelSet->publicKey, "pub1") << "stored as a pack of its own";
        const auto after = chosen.item("pubC");
        EXPECT_EQ(after.fields, stored.fields) << "the chosen pack is unchanged";
        const auto requests = chosen.requests();
        // rfind with position 0 matches at the start only, so this counts the requests that would
        // write to the chosen pack.
        EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                                [](const std::string& r) { return r.rfind("POST /gamedata/set/pubC/", 0) == 0; }),
                  0);
        // The crate is taken off the screen and out of the list so that the next case starts
        // without it.
        kept->remove();
        editor->placedEntities.clear();
    }
}

}  // namespace editor_test
