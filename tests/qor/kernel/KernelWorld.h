#pragma once
// A clean engine for one test: every static of the engine back to its start, the
// headless platform open, and a scene being set up so that
// entities made by the test join it. Everything is released again afterwards, so
// LeakSanitizer sees what a test left behind.

#include <memory>

#include "qor/Machine.h"
#include "qor/game/Entity.h"
#include "qor/game/Scene.h"
#include "support/HeadlessPlatform.h"

namespace kernel_test {

// qor::Engine::reset, then the plain random generator seeded with 7 and the trace silent.
void resetEngine();

class KernelWorld {
public:
    explicit KernelWorld(int width = 960, int height = 600);
    ~KernelWorld();
    KernelWorld(const KernelWorld&) = delete;
    KernelWorld& operator=(const KernelWorld&) = delete;

    // A scene made as the machine makes one, current for entity construction.
    std::shared_ptr<qor::game::Scene> scene;

    std::shared_ptr<qor::game::Entity> entity();

private:
    support::HeadlessPlatform platform_;
};

}  // namespace kernel_test
