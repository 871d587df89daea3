/*
 * Checks two scenes through the static state they share with the engine. The MainScene test
 * switches Machine::currentlyUpdatingScene by hand, since a new entity takes its mainScene from
 * there, and follows the window size as an editor and then a level are created. The MenuScene test
 * runs a real machine, feeds it keys and looks at which scene is on top. Both reset the static
 * engine or machine at the end.
 */
#include <gtest/gtest.h>

#include "qor/Config.h"
#include "qor/Engine.h"
#include "qor/Machine.h"
#include "qor/editor/GameEditor.h"
#include "qor/game/Entity.h"
#include "scenes/MainScene.h"
#include "scenes/MenuScene.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "core/ClassInfo.h"
#include "support/HeadlessPlatform.h"

// An entity made while a level-set scene is being built or stepped keeps it as its
// mainScene; one made in any other scene has none.
TEST(MainScene, EntitiesMadeInItKeepItAndTheGameWindowSizeComesBack) {
    support::HeadlessPlatform platform;
    qor::Engine::reset();
    qor::Config::editorWindowWidth = 1000;
    auto editor = qor::editor::GameEditor::create();
    // Shows that the editor really changed the width, so the 960 below must come from the level.
    EXPECT_EQ(qor::Config::windowWidth, 1000);
    auto level = scenes::MainScene::create();
    EXPECT_EQ(qor::Config::windowWidth, 960);
    EXPECT_EQ(qor::Config::windowHeight, 600);
    EXPECT_EQ(level->endLevelTicks, 0);
    EXPECT_EQ(scenes::MainScene::endLevelDuration, 300);

    qor::Machine::currentlyUpdatingScene = level;
    EXPECT_EQ(qor::game::Entity::create()->mainScene.lock(), level);
    qor::Machine::currentlyUpdatingScene = editor;
    EXPECT_FALSE(qor::game::Entity::create()->mainScene.lock());
    qor::Engine::reset();
}

// The plain menu scene shows its picture from the top-left corner and closes on Escape only.
TEST(MenuScene, ShowsItsPictureFromTheCornerAndEscapeClosesIt) {
    support::HeadlessPlatform platform(960, 600);
    auto machine = qor::Machine::create(960, 600);
    machine->pushScene(qor::game::Scene::create());
    auto menu = scenes::MenuScene::create();
    machine->pushScene(menu);
    // One tick is the internal cycle followed by the machine's own cycle, when one is set.
    const auto run = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            machine->internalCycle();
            if (machine->cycle) machine->cycle();
        }
    };
    run(30);
    // Relies on the picture being the first entity the menu adds.
    const auto& picture = (*menu->entities->allEntities)[0];
    EXPECT_DOUBLE_EQ(picture->handleX, -1);
    EXPECT_DOUBLE_EQ(picture->handleY, -1);
    EXPECT_EQ(picture->layer.lock(), menu->getLayer("Base"));
    // Space gets the same 40 ticks as Escape below, so a slow close would show too.
    qor::InputManager::keyboard->HandleKeyDown(qor::Key::SPACE);
    run(40);
    EXPECT_EQ(machine->scenes.back(), menu);
    qor::InputManager::keyboard->HandleKeyDown(qor::Key::ESCAPE);
    run(40);
    EXPECT_NE(machine->scenes.back(), menu);
    EXPECT_TRUE(core::Registry::make("screens.ScreenBase"));
    qor::Machine::reset();
}
