#include <gtest/gtest.h>

#include "qor/Config.h"
#include "qor/Engine.h"
#include "qor/Machine.h"
#include "qor/editor/GameEditor.h"
#include "qor/game/Entity.h"
#include "scenes/MainScene.h"
#include "support/HeadlessPlatform.h"

// An entity made while a level-set scene is being built or stepped keeps it as its
// mainScene; one made in any other scene has none.
TEST(MainScene, EntitiesMadeInItKeepItAndTheGameWindowSizeComesBack) {
    support::HeadlessPlatform platform;
    qor::Engine::reset();
    qor::Config::editorWindowWidth = 1000;
    auto editor = qor::editor::GameEditor::create();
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
