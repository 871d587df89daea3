#include "qor/kernel/KernelWorld.h"

#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "qor/Config.h"
#include "qor/FaderBlackout.h"
#include "qor/InputManager.h"
#include "qor/flash/display/ScreenEntity.h"
#include "qor/flash/display/Sprite.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Random.h"

namespace kernel_test {

void resetEngine() {
    qor::Machine::reset();
    qor::Config::reset();
    qor::game::Scene::reset();
    qor::game::Entity::reset();
    qor::FaderBlackout::reset();
    qor::InputManager::reset();
    qor::flash::display::Sprite::resetAll();
    qor::flash::display::ScreenEntity::reset();
    qor::resource::SpriteSheetCollection::reset();
    qor::resource::Resources::reset();
    qor::tools::Random::reset();
    core::PlainRandom::seed(7);
    // The engine's diagnostics stay out of the test log; TraceCapture still sees them.
    core::setTraceHook(core::noTrace);
}

KernelWorld::KernelWorld(int width, int height) : platform_(width, height) {
    resetEngine();
    qor::Config::devicePixelWidth = width;
    qor::Config::devicePixelHeight = height;
    qor::Config::deviceGameWidthRatio = width / 960.0;
    qor::Config::deviceGameHeightRatio = height / 600.0;
    scene = qor::game::Scene::create();
    qor::Machine::currentlyUpdatingScene = scene;
}

KernelWorld::~KernelWorld() {
    resetEngine();
    scene = nullptr;
    core::resetTraceHook();
}

std::shared_ptr<qor::game::Entity> KernelWorld::entity() { return qor::game::Entity::create(); }

}  // namespace kernel_test
