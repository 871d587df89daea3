/*
 * Changes one piece of static state in each of many engine classes, calls the single engine reset
 * and checks that all of them are back at their starting values. The changes come first and the
 * checks last, with one reset between them, so a class that the reset does not reach shows up as a
 * failed check. A class that gains static state needs a line in both halves.
 */
#include <gtest/gtest.h>

#include "core/Trace.h"
#include "qor/Config.h"
#include "qor/Engine.h"
#include "qor/Machine.h"
#include "qor/audio/GameSound.h"
#include "qor/display/ParticleDefinition.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/game/Scene.h"
#include "qor/plugins/Draggable.h"
#include "qor/resource/ResourceStreaming.h"
#include "qor/resource/Resources.h"
#include "qor/tools/EntitySnapshot.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Random.h"
#include "qor/tools/ScreenRotation.h"
#include "qor/tools/SplitTest.h"

namespace {

// State left behind in one corner of the engine after another would leak into the next
// test; the one reset reaches every corner.
TEST(Engine, ResetPutsEveryCornerBackToItsStart) {
    // Captures trace output for the length of the test, including any that the reported load
    // problem causes.
    core::TraceCapture quiet;
    qor::Config::windowWidth = 1;
    qor::Machine::manualGC = true;
    qor::game::Scene::currentId = 9;
    qor::game::EntityGUIHelper::defaultLayer = "gui5";
    qor::audio::GameSound::globalMute = true;
    qor::font::BitmapFont::loaded = true;
    // A null pointer is enough here, since the entry itself makes the map non-empty.
    qor::display::ParticleDefinition::particleDefinitionInstances["spark"] = nullptr;
    qor::resource::Resources::loadProblem("missing");
    qor::resource::ResourceStreaming::startStreaming = true;
    qor::tools::ImageManager::maxCacheSize = 3;
    qor::tools::HumanReadable::sizeCache()["word"] = 4;
    // Works the other way round: the table is emptied here, and the reset has to fill it with its
    // eight entries again.
    qor::tools::EntitySnapshot::_fields.clear();
    qor::tools::Random::curId = 5;
    qor::tools::ScreenRotation::r = 90;
    qor::tools::SplitTest::lockValue = 1;
    qor::plugins::Draggable::lastDragged = 6;

    qor::Engine::reset();

    EXPECT_EQ(qor::Config::windowWidth, 960);
    EXPECT_FALSE(qor::Machine::manualGC);
    EXPECT_EQ(qor::game::Scene::currentId, 0);
    EXPECT_EQ(qor::game::EntityGUIHelper::defaultLayer, "");
    EXPECT_FALSE(qor::audio::GameSound::globalMute);
    EXPECT_FALSE(qor::font::BitmapFont::loaded);
    EXPECT_TRUE(qor::display::ParticleDefinition::particleDefinitionInstances.empty());
    EXPECT_EQ(qor::resource::Resources::problems, nullptr);
    EXPECT_FALSE(qor::resource::ResourceStreaming::startStreaming);
    // Starting values are not all zero; this limit returns to 200, and the lock value further down
    // to 2.
    EXPECT_EQ(qor::tools::ImageManager::maxCacheSize, 200);
    EXPECT_TRUE(qor::tools::HumanReadable::sizeCache().empty());
    EXPECT_EQ(qor::tools::EntitySnapshot::_fields.size(), 8u);
    EXPECT_EQ(qor::tools::Random::curId, 0);
    EXPECT_EQ(qor::tools::ScreenRotation::r, 0);
    EXPECT_EQ(qor::tools::SplitTest::lockValue, 2);
    EXPECT_EQ(qor::plugins::Draggable::lastDragged, 0);
}

}  // namespace
