// Levels in the editor: stored into their records, rebuilt from them, and switched.

#include "core/Trace.h"
#include "qor/editor/EditorEntity.h"
#include "qor/editor/EditorWorld.h"
#include "qor/editor/Level.h"
#include "qor/editor/LevelSet.h"
#include "qor/editor/Radar.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"

using qor::editor::EditorEntity;
using qor::editor::Level;
using qor::editor::LevelSet;

namespace editor_test {

namespace {

// Keeps the order of the records, since the store test checks order as well as content.
std::vector<std::string> classesOf(const Level& level) {
    std::vector<std::string> out;
    for (const auto& record : level.entities) out.push_back(record->objClass);
    return out;
}

}  // namespace

TEST_F(EditorWorld, SteppingToANewLevelAndBackKeepsEachLevelsEntities) {
    settle();
    place("editor_test.Crate", 300, 200);
    place("editor_test.Hull", 600, 100);
    EXPECT_EQ(caption(), "Level: 1");
    key(189);  // the previous level, from the first: nothing
    EXPECT_EQ(editor->levelIndex, 0);
    EXPECT_EQ(caption(), "Level: 1");
    EXPECT_EQ(editor->placedEntities.size(), 2u);

    // From the last level, the step forward appends a level to the set and shows it empty. The two
    // entities placed before must be stored on the way out, because the step back has nothing else
    // to rebuild them from.
    key(187);
    EXPECT_EQ(editor->levelIndex, 1);
    EXPECT_EQ(caption(), "Level: 2");
    EXPECT_TRUE(editor->placedEntities.empty());
    ASSERT_EQ(editor->currentLevelSet->levels.size(), 2u);
    EXPECT_EQ(editor->getCurrentLevel()->name, "new level");

    key(189);
    EXPECT_EQ(caption(), "Level: 1");
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(editor->placedEntities.size(), 2u);
    EXPECT_EQ(editor->placedEntities[0]->getClass().name(), "editor_test.Crate");
    EXPECT_EQ(editor->placedEntities[0]->position->x, 300);
    EXPECT_EQ(editor->placedEntities[1]->position->y, 100);
    EXPECT_EQ(editor->currentLevelSet->levels[1]->name, "new level");
    EXPECT_TRUE(editor->currentLevelSet->levels[1]->entities.empty());
    // The crates are counted after a tick, by which time the crate placed first has to have left
    // the entity list. Two remain because the sidebar holds one of its own.
    tick();
    EXPECT_EQ(editor->entities->every<Crate>()->size(), 2u) << "the sidebar's and the rebuilt one: the old one is gone";
}

TEST_F(EditorWorld, AStoreKeepsTheLevelsNameDataAndEdgesAndListsItsEntitiesBackToFront) {
    auto level = editor->getCurrentLevel();
    level->name = "The gate";
    level->data = "Reach the gate.";
    // Only the left and bottom edges are changed. The other two keep their defaults, 960 and -200,
    // so the comparison below covers both set and untouched edges.
    level->leftEdge = -400;
    level->bottomEdge = 500;
    auto crate = place("editor_test.Crate", 1, 1);
    auto hull = place("editor_test.Hull", 2, 2);
    auto beacon = place("editor_test.Beacon", 3, 3);
    std::dynamic_pointer_cast<Beacon>(beacon)->frequency = 7;
    // Placed as crate, hull, beacon, the three end up as beacon, hull, crate from back to front.
    // The stored list must follow this layer order, not the order of placing.
    crate->layer.lock()->bringToFront(crate);  // drawn over the others
    beacon->layer.lock()->pushToBack(beacon);  // drawn under them
    editor->storeLevel();
    // The level has to be fetched again: storing puts a new record into the set, and the earlier
    // pointer still refers to the old one.
    const auto stored = editor->getCurrentLevel();
    EXPECT_NE(stored, level) << "a new record replaces the old one";
    EXPECT_EQ(stored->name, "The gate");
    EXPECT_EQ(stored->data, "Reach the gate.");
    EXPECT_EQ(std::vector<int>({stored->leftEdge, stored->rightEdge, stored->topEdge, stored->bottomEdge}),
              std::vector<int>({-400, 960, -200, 500}));
    EXPECT_EQ(classesOf(*stored),
              (std::vector<std::string>{"editor_test.Beacon", "editor_test.Hull", "editor_test.Crate"}));
    EXPECT_EQ(stored->entities[0]->extraData.get("frequency").asInt(), 7);
    EXPECT_EQ(stored->entities[0]->variation, 0);
    // The hull has no extra data to save, so its record holds an empty set, unlike the beacon with
    // its frequency.
    EXPECT_EQ(stored->entities[1]->extraData.size(), 0u);
}

TEST_F(EditorWorld, ALevelIsRebuiltWithItsExtraDataAndRecordsThatCannotBeMadeAreLeftOut) {
    auto level = Level::create();
    // The second name matches no class, and the third names one that cannot serve as an entity.
    // Both stand between good records, so the test also shows that a failure does not stop the
    // rest from being built.
    const struct {
        const char* objClass;
        double x, y;
    } records[] = {{"editor_test.Beacon", 120, 80},
                   {"no.such.Class", 1, 1},
                   {"qor.tools.Point", 2, 2},
                   {"editor_test.Crate", 400, 90}};
    for (const auto& r : records) {
        auto record = EditorEntity::create();
        record->objClass = r.objClass;
        record->x = r.x;
        record->y = r.y;
        level->entities.push_back(record);
    }
    level->entities[0]->extraData = core::Dynamic::newMap();
    // The key is the name of the beacon's own field, and rebuilding must copy the value there: 31
    // is expected in frequency below.
    level->entities[0]->extraData.set("frequency", 31);
    core::TraceCapture trace;
    editor->setupLevel(level);
    // Four records give two entities, so positions in placedEntities do not match positions in the
    // level's list once a record is skipped.
    ASSERT_EQ(editor->placedEntities.size(), 2u);
    auto beacon = std::dynamic_pointer_cast<Beacon>(editor->placedEntities[0]);
    ASSERT_TRUE(beacon);
    EXPECT_EQ(beacon->frequency, 31);
    EXPECT_EQ(beacon->position->x, 120);
    EXPECT_EQ(beacon->layer.lock(), editor->defaultLayer);
    EXPECT_TRUE(beacon->vars->get("alreadyAddedToRadar").asBool());
    EXPECT_TRUE(trace.contains("no.such.Class cannot be made"));
    EXPECT_TRUE(trace.contains("qor.tools.Point cannot be made"));
}

TEST_F(EditorWorld, ChangeLevelToMinusOneChangesNothingAndWithoutStoreWritesNothing) {
    place("editor_test.Crate", 10, 10);
    const auto before = editor->getCurrentLevel();
    editor->changeLevel(-1);
    EXPECT_EQ(editor->levelIndex, 0);
    // The same record, not merely an equal one: a store would have replaced it, so this proves
    // that the refused change did not store either.
    EXPECT_EQ(editor->getCurrentLevel(), before);
    EXPECT_EQ(editor->placedEntities.size(), 1u);

    auto pack = LevelSet::create();
    pack->levels[0]->entities.push_back(EditorEntity::create());
    pack->levels[0]->entities[0]->objClass = "editor_test.Hull";
    // The set is exchanged underneath the editor while the crate is still on screen. With storing
    // on, changeLevel would save that crate into level 0 of the new pack and lose the hull, which
    // is why false is passed.
    editor->currentLevelSet = pack;
    editor->changeLevel(0, false);
    EXPECT_EQ(pack->levels[0]->entities.size(), 1u) << "the crate on screen was not written into the new pack";
    ASSERT_EQ(editor->placedEntities.size(), 1u);
    EXPECT_EQ(editor->placedEntities[0]->getClass().name(), "editor_test.Hull");
}

TEST_F(EditorWorld, SwitchingToAPackAtALevelItLacksMakesANewLevelThere) {
    auto pack = LevelSet::create();
    pack->levels[0]->name = "first";
    // The pack starts with one level, so asking for index 2 leaves a gap at index 1. The list
    // grows to three entries and the gap is filled as well.
    editor->switchToEditor(pack, 2);
    EXPECT_EQ(editor->levelIndex, 2);
    ASSERT_EQ(pack->levels.size(), 3u);
    EXPECT_EQ(pack->levels[2]->name, "new level");
    EXPECT_EQ(caption(), "Level: 3");
}

// A host may set an editor up before it pushes it: the editor's screen is built into the
// editor, not into the scene being updated, and works once the editor is pushed. Levels
// changed from outside a tick leave the scene being updated as it was.
TEST_F(EditorWorld, AnEditorSetUpBeforeItIsPushedIsBuiltIntoItself) {
    settle();
    auto pack = LevelSet::create();
    pack->levels[0]->entities.push_back(EditorEntity::create());
    pack->levels[0]->entities[0]->objClass = "editor_test.Hull";
    // Stands in for a host that is in the middle of its own update. Building the new editor must
    // borrow this pointer at most and give it back, as checked after switchToEditor.
    qor::Machine::currentlyUpdatingScene = editor;
    const auto fresh = qor::editor::GameEditor::create();
    fresh->switchToEditor(pack, 0);
    EXPECT_EQ(qor::Machine::currentlyUpdatingScene, editor) << "put back";
    ASSERT_EQ(fresh->placedEntities.size(), 1u);
    // The list mixes screen controls, a placed entity and the radar. The radar is cast to the base
    // class so that all elements have one type, as the braced list requires.
    for (const auto& e : {fresh->saveButton, fresh->levelNext, fresh->levelDisplay, fresh->placedEntities[0],
                          std::static_pointer_cast<qor::game::Entity>(fresh->radar)})
        EXPECT_EQ(e->getScene(), fresh);
    const auto& hosts = *editor->entities->allEntities;
    // The other half of the check: the new editor's button must not have slipped into the host's
    // entities.
    EXPECT_EQ(std::find(hosts.begin(), hosts.end(), fresh->saveButton), hosts.end());

    machine->pushScene(fresh);
    // Gives the push time to take effect. The click below is useful only once the new editor is
    // the current scene, hence the assertion before it.
    tick(60);
    ASSERT_EQ(qor::Machine::currentScene, fresh);
    click(fresh->levelNext);
    EXPECT_EQ(fresh->levelIndex, 1);
    EXPECT_EQ(fresh->levelDisplay->vars->get("oldText").toString(), "Level: 2");

    const auto other = qor::game::Scene::create();
    qor::Machine::currentlyUpdatingScene = other;
    // Called outside a tick with an unrelated scene marked as updating. The hull of level 0 is
    // rebuilt from its record and must belong to the editor, while the marked scene stays as it
    // was.
    fresh->changeLevel(0);
    EXPECT_EQ(qor::Machine::currentlyUpdatingScene, other);
    ASSERT_EQ(fresh->placedEntities.size(), 1u);
    EXPECT_EQ(fresh->placedEntities[0]->getScene(), fresh);
}

}  // namespace editor_test
