/*
 * Sets up a machine with the real sheet and fonts, pushes the editor on it and turns a test's
 * gestures into calls on the mouse and keyboard handlers. The scene advances in tick, so the
 * compound gestures put a tick between their steps. The data directory must be set before the
 * sheet and fonts are loaded, and the sidebar before the editor is made.
 */
#include "qor/editor/EditorWorld.h"

#include <chrono>

#include "init/EditorClasses.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "platform/URLLoader.h"
#include "qor/InputManager.h"
#include "qor/editor/Radar.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/EntityLayer.h"
#include "qor/plugins/Draggable.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace editor_test {

void EditorWorld::SetUp() {
    world = std::make_unique<kernel_test::KernelWorld>(960, 600);
    platform::Files::setDataDir(VELLUMAR_SOURCE_DIR "/data");
    qor::resource::SpriteSheetCollection::createWith({"interface"});
    const std::vector<std::string> fonts = {"rexlia,8,0,-40,3", "Pixelation,1,0,0,-25"};
    qor::font::BitmapFont::init(&fonts);
    // The machine reads its time from clockMs, which tick advances, so runs do not depend on the
    // real speed.
    qor::Machine::setClock([this] { return clockMs; });
    machine = qor::Machine::create(960, 600);
    machine->activate();
    if (makeAtOnce()) make();
}

void EditorWorld::make() {
    // The class list is static, so it is set again for each editor just before that is created.
    init::EditorClasses::classes = sidebar;
    editor = qor::editor::GameEditor::create();
    machine->pushScene(editor);
}

void EditorWorld::TearDown() {
    // Let go in the reverse order of making, as the editor runs on the machine and the machine
    // inside the world.
    editor = nullptr;
    machine = nullptr;
    world = nullptr;
}

qor::tools::Mouse& EditorWorld::mouse() { return *qor::InputManager::mouse; }

void EditorWorld::moveTo(int x, int y) { mouse().handleMouseMove(x, y); }

void EditorWorld::press(int x, int y) {
    moveTo(x, y);
    mouse().handleMouseDown();
    mouse().handleMouseClick(x, y);
}

void EditorWorld::release() { mouse().handleMouseUp(); }

void EditorWorld::click(const std::shared_ptr<qor::game::Entity>& e) {
    press(static_cast<int>(e->position->x), static_cast<int>(e->position->y));
    tick();
    release();
    tick();
}

void EditorWorld::drag(int x, int y, int toX, int toY) {
    press(x, y);
    tick();
    moveTo(toX, toY);
    tick();
    release();
    tick();
}

void EditorWorld::key(int code) {
    hold(code);
    tick();
    letGo(code);
    tick();
}

void EditorWorld::hold(int code) { qor::InputManager::keyboard->HandleKeyDown(code); }
void EditorWorld::letGo(int code) { qor::InputManager::keyboard->HandleKeyUp(code); }

void EditorWorld::tick(int n) {
    for (int i = 0; i < n; ++i) {
        clockMs += 10;
        machine->handleTimer();
    }
}

std::shared_ptr<qor::game::Entity> EditorWorld::place(const std::string& className, double x, double y) {
    // This runs between ticks, so the editor is named as the updating scene before the entity is
    // made and put in its layer.
    qor::Machine::currentlyUpdatingScene = editor;
    auto e = std::dynamic_pointer_cast<qor::game::Entity>(core::Registry::make(className));
    e->position->setValues(x, y);
    e->setToDefaultLayer();
    e->addPlugin(qor::plugins::Draggable::create([this](const auto& who) { editor->handleDragStart(who); },
                                                 [this](const auto& who) { editor->handleDragEnd(who); }));
    editor->placedEntities.push_back(e);
    editor->radar->addToRadar(e);
    return e;
}

void EditorWorld::tickUntil(const std::function<bool()>& done) {
    // The limit is in real time because replies come over a real socket, while each pass moves the
    // virtual clock by 10 ms.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < limit) {
        platform::URLLoader::waitForActivity(5);
        platform::Lib::pump();
        tick();
    }
}

std::string EditorWorld::caption() const { return editor->levelDisplay->vars->get("oldText").toString(); }

}  // namespace editor_test
