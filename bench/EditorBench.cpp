// The level editor's tick with a full level: 2,000 placed entities, each with its drag
// plugin and its minimap icon, and the level edge markers on.
//   BM_EditorTick: one GameEditor update (the scene's entities, the minimap and its icons,
//     the sidebar, the tools and the edge markers). Budget: at most 2 ms, a fifth of the
//     10 ms tick.
//   BM_EditorFrame: the pre-render and render of that scene into the headless frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "qor/Machine.h"
#include "qor/editor/EditorEntity.h"
#include "qor/editor/GameEditor.h"
#include "qor/editor/Level.h"
#include "qor/editor/LevelEdgeDisplay.h"
#include "qor/flash/display/Sprite.h"
#include "qor/flash/display/View.h"
#include "qor/game/Entity.h"
#include "qor/resource/Resources.h"

namespace bench_editor {

// A placeable object showing a picture of the interface sheet.
class Rock : public qor::game::Entity {
public:
    CORE_CLASS(Rock, "bench_editor.Rock", qor::game::Entity)
    void construct() {
        Entity::construct();
        setImage(qor::resource::Resources::getImage("tickbox-full.png"));
    }
};
CORE_REGISTER(Rock) {}

namespace {

constexpr int kPlaced = 2000;

struct World : bench::HeadlessGame {
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<qor::editor::GameEditor> editor;
    int clock = 0;

    World()
        : HeadlessGame({.fonts = bench::Names{"rexlia,8,0,-40,3"},
                        .sheets = bench::Names{"interface"},
                        .worldMayBuild = false}) {
        qor::Machine::setClock([this] { return clock; });
        machine = qor::Machine::create(960, 600);
        machine->activate();
        static const std::vector<std::string> sidebar = {"bench_editor.Rock"};
        qor::editor::GameEditor::placeableClasses = &sidebar;
        editor = qor::editor::GameEditor::create();
        machine->pushScene(editor);
        editor->setupLevel(level());
        editor->levelEdgeDisplay->activate();
        editor->view->camera->setValues(-300, -100);  // the left and top edges in view
        for (int i = 0; i < 10; ++i) step();
    }
    ~World() {
        editor = nullptr;
        machine = nullptr;
    }
    // A level 12,000 wide with the entities strewn over it, some in view.
    static std::shared_ptr<qor::editor::Level> level() {
        auto level = qor::editor::Level::create();
        level->rightEdge = 12000;
        for (int i = 0; i < kPlaced; ++i) {
            auto record = qor::editor::EditorEntity::create();
            record->objClass = "bench_editor.Rock";
            record->x = (i * 7919) % 12000;
            record->y = (i * 104729) % 780 - 190;
            level->entities.push_back(record);
        }
        return level;
    }
    void step() {
        clock += 10;
        machine->handleTimer();
    }
};

void BM_EditorTick(benchmark::State& state) {
    World world;
    for (auto _ : state) world.editor->update();
    state.counters["placed"] = static_cast<double>(world.editor->placedEntities.size());
}
BENCHMARK(BM_EditorTick)->Unit(benchmark::kMillisecond);

void BM_EditorFrame(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        world.editor->preRender();
        world.machine->render();
    }
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_editor
