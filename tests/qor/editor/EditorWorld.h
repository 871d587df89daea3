#pragma once
// The level editor on the headless engine: the real interface sheet and fonts, a machine
// driven by the virtual clock, and a GameEditor pushed on it with a sidebar of entity
// classes registered by the tests. The test moves, presses and releases the mouse and
// presses keys between ticks as the platform would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qor/Machine.h"
#include "qor/editor/EditorTestEntities.h"
#include "qor/editor/GameEditor.h"
#include "qor/kernel/KernelWorld.h"

namespace editor_test {

class EditorWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The sidebar the editor is made with; a test changes it before make().
    std::vector<std::string> sidebar = {"editor_test.Crate", "editor_test.Beacon", "editor_test.Hull"};
    // Makes the editor and pushes it; SetUp does it unless a test asks to wait.
    void make();
    virtual bool makeAtOnce() const { return true; }

    static qor::tools::Mouse& mouse();
    void moveTo(int x, int y);
    void press(int x, int y);
    void release();
    // A press at (x, y), then the pointer to (toX, toY) and a release there.
    void drag(int x, int y, int toX, int toY);
    // A press and a release on the entity's position, a tick each.
    void click(const std::shared_ptr<qor::game::Entity>& e);
    // The key goes down for one tick and is up in the next.
    void key(int code);
    void hold(int code);
    void letGo(int code);
    // Ticks as the machine runs them, each with its frame.
    void tick(int n = 1);
    // Past the first ticks of a scene, in which no interface layer takes input.
    void settle() { tick(6); }
    // Places an entity of the class at the world position, as a drop from the sidebar does.
    std::shared_ptr<qor::game::Entity> place(const std::string& className, double x, double y);
    // Ticks while the network is polled, until done or five seconds have passed.
    void tickUntil(const std::function<bool()>& done);
    std::string caption() const;

    std::unique_ptr<kernel_test::KernelWorld> world;
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<qor::editor::GameEditor> editor;
    int clockMs = 0;
};

}  // namespace editor_test
