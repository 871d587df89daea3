/*
 * Puts the engine's global state into a known start for a test and back again afterwards,
 * resetting first so that the screen size, ratios and current scene set next are not lost.
 */
#include "qor/kernel/KernelWorld.h"

#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "qor/Config.h"
#include "qor/Engine.h"

namespace kernel_test {

void resetEngine() {
    qor::Engine::reset();
    core::PlainRandom::seed(7);
    // The engine's diagnostics stay out of the test log; TraceCapture still sees them.
    core::setTraceHook(core::noTrace);
}

KernelWorld::KernelWorld(int width, int height) : platform_(width, height) {
    resetEngine();
    qor::Config::devicePixelWidth = width;
    qor::Config::devicePixelHeight = height;
    // The double literals keep these divisions from truncating: a width of 480 gives 0.5.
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
