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

class ServiceTest : public EditorWorld {
protected:
    void SetUp() override {
        EditorWorld::SetUp();
        service.addUser("admin", qor::Config::editorLoginKey);
        qor::Config::levelServiceUrl = service.url();
        settle();
    }
    void save(const std::string& name) {
        click(editor->saveButton);
        const auto panel = editor->savePanel;
        panel->textField->setText(name);
        click(panel->ok);
        tickUntil([&] { return panel->state == 2; });
        ASSERT_EQ(panel->state, 2);
        click(panel->ok);
    }
    // Opens the load panel and loads the listed pack of that name.
    void load(const std::string& name) {
        click(editor->loadButton);
        const auto panel = editor->loadPanel;
        tickUntil([&] { return !panel->mc->options.empty(); });
        const auto& names = panel->displayOptions;
        const auto at = std::find(names.begin(), names.end(), name) - names.begin();
        ASSERT_LT(static_cast<std::size_t>(at), names.size());
        click(panel->mc->options[static_cast<std::size_t>(at)]);
        click(panel->ok);
        tickUntil([&] { return panel->_removed; });
        ASSERT_TRUE(panel->_removed);
    }
    // An item the service holds, with a pack named `inside` stored under the name `outside`.
    void storePack(const std::string& inside, const std::string& outside) {
        auto pack = LevelSet::create();
        pack->name = inside;
        pack->levels[0]->name = "stored level";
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
    std::vector<Placed> onScreen() {
        std::vector<Placed> out;
        for (const auto& e : editor->placedEntities)
            out.push_back({e->getClass().name(), e->position->x, e->position->y});
        return out;
    }
    static void expectSame(const std::vector<Placed>& a, const std::vector<Placed>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].objClass, b[i].objClass) << i;
            EXPECT_EQ(a[i].x, b[i].x) << i;
            EXPECT_EQ(a[i].y, b[i].y) << i;
        }
    }
    support::GameDataService service;
};

}  // namespace

TEST_F(ServiceTest, APackPlacedSteppedThroughSavedListedAndFetchedComesBackTheSame) {
    drag(854, 170, 300, 200);  // a crate
    drag(918, 170, 500, 260);  // a beacon
    std::dynamic_pointer_cast<Beacon>(editor->placedEntities[1])->frequency = 12;
    editor->view->camera->setValues(400, 0);
    drag(854, 234, 700, 400);  // a hull, beyond the level's right edge
    EXPECT_EQ(editor->getCurrentLevel()->rightEdge, 1100 + 52);
    editor->view->camera->setValues(0, 0);
    const auto placed = onScreen();

    key(187);
    EXPECT_TRUE(editor->placedEntities.empty());
    key(189);
    expectSame(onScreen(), placed);

    save("Asteroid run");
    EXPECT_EQ(service.requests(),
              (std::vector<std::string>{"GET /gamedata/create/vellumar/level/",
                                        "GET /gamedata/chown/pub1/priv1/" + qor::Config::editorLoginKey + "/",
                                        "POST /gamedata/set/pub1/priv1/"}));
    EXPECT_EQ(service.item("pub1").fields.at("name"), "Asteroid run");
    EXPECT_TRUE(editor->saveButton->button->enabled) << "enabled again with the base layer";
    save("Asteroid run");
    EXPECT_EQ(service.requests().back(), "POST /gamedata/set/pub1/priv1/") << "known keys: straight to the store";
    EXPECT_EQ(service.requests().size(), 4u);

    editor->currentLevelSet = LevelSet::create();  // a fresh pack on screen
    editor->changeLevel(0, false);
    EXPECT_TRUE(editor->placedEntities.empty());

    load("Asteroid run");
    EXPECT_TRUE(editor->loaded);
    EXPECT_EQ(editor->currentLevelSet->name, "Asteroid run");
    EXPECT_EQ(editor->currentLevelSet->publicKey, "pub1");
    EXPECT_EQ(editor->currentLevelSet->privateKey, "priv1");
    ASSERT_EQ(editor->currentLevelSet->levels.size(), 2u);
    EXPECT_EQ(editor->levelIndex, 0);
    expectSame(onScreen(), placed);
    EXPECT_EQ(std::dynamic_pointer_cast<Beacon>(editor->placedEntities[1])->frequency, 12);
    const auto& level = *editor->getCurrentLevel();
    EXPECT_EQ(std::vector<int>({level.leftEdge, level.rightEdge, level.topEdge, level.bottomEdge}),
              std::vector<int>({0, 1152, -200, 600}));
}

TEST_F(ServiceTest, TheLinesOfAFetchReplyActInTheirOrderAndDataThatHoldsNoPackChangesNothing) {
    const struct {
        const char* what;
        bool nameFirst, crlf, packInside;
        std::string name;
        bool replaced;
    } cases[] = {
        {"data then name: the name renames the fetched pack", false, false, true, "Outside", true},
        {"name then data: the name in the data stands", true, false, true, "Inside", true},
        {"CR LF line ends keep the closing quote", false, true, true, "Outside\"", true},
        {"data that holds no pack", false, false, false, "Outside", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        service.answerNameFirst(c.nameFirst);
        service.answerWithCrLf(c.crlf);
        storePack("Inside", "Outside");
        if (!c.packInside)
            service.store({"level", "pubS", "privS", "admin", {{"name", "Outside"}, {"data", "bm90IGEgcGFjaw=="}}});
        editor->currentLevelSet = LevelSet::create();
        editor->changeLevel(0, false);
        auto kept = place("editor_test.Crate", 10, 20);
        core::TraceCapture trace;
        load("Outside");
        EXPECT_EQ(editor->currentLevelSet->name, c.name);
        EXPECT_EQ(editor->currentLevelSet->levels[0]->name, c.replaced ? "stored level" : "new level");
        EXPECT_EQ(editor->currentLevelSet->publicKey, "pubS");
        EXPECT_EQ(trace.contains("level pack not read"), !c.replaced);
        EXPECT_EQ(kept->_removed, c.replaced) << "a failed load keeps the level on screen";
    }
}

TEST_F(ServiceTest, AFailedListOrFetchReadsAsAnEmptyReply) {
    service.failRequests("/gamedata/ownedby/");
    click(editor->loadButton);
    const auto panel = editor->loadPanel;
    tickUntil([&] { return panel->cancel->button->enabled; });
    EXPECT_TRUE(panel->mc->options.empty());
    click(panel->ok);
    EXPECT_TRUE(panel->_removed);

    support::GameDataService fetchFails;
    fetchFails.addUser("admin", qor::Config::editorLoginKey);
    fetchFails.store({"level", "pubF", "privF", "admin", {{"name", "Gone"}}});
    fetchFails.failRequests("/gamedata/get/");
    qor::Config::levelServiceUrl = fetchFails.url();
    auto kept = place("editor_test.Crate", 10, 20);
    load("Gone");
    EXPECT_FALSE(kept->_removed);
    EXPECT_EQ(editor->currentLevelSet->publicKey, "pubF");
}

}  // namespace editor_test
