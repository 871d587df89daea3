/*
 * Drives Draggable with pointer presses, moves and releases, and checks where the entity ends up
 * and who gets the click. Input takes effect at the next tick, so each expectation on a drag
 * follows one. A drag remembers the distance between entity and pointer at the press and keeps it
 * until the release. When entities overlap, the layer, the drawing order and whether the one in
 * front is draggable decide which of them reacts. The start and end callbacks write to a shared
 * log, which shows their order.
 */
#include "PluginWorld.h"

#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/plugins/Draggable.h"
#include "qor/plugins/EntityButton.h"

using qor::plugins::Draggable;

namespace {

class DragTest : public plugintest::PluginWorld {
protected:
    // Both callbacks capture the fixture to reach its log, and write the id of the entity they are
    // handed.
    std::shared_ptr<Draggable> draggable(const std::shared_ptr<qor::game::Entity>& e) {
        auto d = Draggable::create([this](const auto& who) { log += "start " + std::to_string(who->id) + ";"; },
                                   [this](const auto& who) { log += "end " + std::to_string(who->id) + ";"; });
        e->addPlugin(d);
        return d;
    }
    std::string log;
};

}  // namespace

TEST_F(DragTest, FollowsThePointerWithTheGrabOffsetInsideTheBounds) {
    auto e = box(100, 100);
    e->setIsScreenCoordinates(true);
    auto d = draggable(e);
    // Equal bounds pin x to 100, while y stays free.
    d->lowX = d->highX = 100;  // a vertical slider
    settle();
    press(110, 95);
    tick();
    EXPECT_TRUE(d->beingDragged);
    // The handle is the entity's position minus the pointer's: 100 - 110 = -10 and 100 - 95 = 5.
    EXPECT_EQ(d->handleX, -10);
    EXPECT_EQ(d->handleY, 5);
    moveTo(200, 150);
    tick();
    // The pointer asks for x = 200 - 10 = 190, which the bounds bring back to 100. For y, 150 + 5
    // = 155 stands.
    EXPECT_EQ(e->position->x, 100);
    EXPECT_EQ(e->position->y, 155);
    // A dormant drag stops following the pointer but is not ended, so it can carry on later with
    // the same handle.
    d->dormant = true;
    moveTo(200, 170);
    tick();
    EXPECT_EQ(e->position->y, 155);
    EXPECT_TRUE(d->beingDragged);
    d->dormant = false;
    release();
    tick();
    EXPECT_FALSE(d->beingDragged);
    // The step that sees the release still moves the entity to the pointer: 170 + 5 = 175.
    EXPECT_EQ(e->position->y, 175);
    const std::string id = std::to_string(e->id);
    EXPECT_EQ(log, "start " + id + ";end " + id + ";");
}

// Press and release both fall between two ticks, so the pointer is already up when the plugin
// looks. The click must still be seen, with both callbacks in order.
TEST_F(DragTest, AClickReleasedAtOnceStartsAndEndsInOneStep) {
    auto e = box(100, 100);
    draggable(e);
    settle();
    press(100, 100);
    release();
    tick();
    const std::string id = std::to_string(e->id);
    EXPECT_EQ(log, "start " + id + ";end " + id + ";");
}

TEST_F(DragTest, EntitiesInFrontBlockTheDrag) {
    struct Case {
        const char* what;
        const char* layer;  // of the entity in front, "" for the dragged entity's own
        bool frontDraggable;
        bool blocked;
    };
    const Case cases[] = {
        {"plain entity ahead in the same layer", "", false, false},
        {"draggable entity ahead in the same layer", "", true, true},
        {"any entity on a layer in front", "GUI", false, true},
        {"entity on a layer behind", "Background", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        auto e = box(100, 100);
        auto d = draggable(e);
        auto front = box(100, 100);
        // An empty layer name leaves the front entity in the layer it shares with the dragged one.
        if (*c.layer) front->setLayerByName(c.layer);
        if (c.frontDraggable) front->addPlugin(Draggable::create());
        settle();
        press(100, 100);
        tick();
        EXPECT_EQ(d->beingDragged, !c.blocked);
        release();
        tick();
        // Both entities go before the next case, or they would lie over its new pair at the same
        // spot.
        e->remove();
        front->remove();
    }
}

TEST_F(DragTest, TheEntityInFrontTakesTheClick) {
    // The entity behind is the older one, so its drag is the first to ask in the tick.
    auto item = box(100, 100);
    auto itemDrag = draggable(item);
    auto button = box(100, 100);
    button->setLayerByName("GUI");
    button->getHelper()->setupButton("");
    // A toggling button stays selected after a click, which makes the click visible to the test.
    button->button->toggling = true;
    settle();
    press(100, 100);
    tick();
    EXPECT_FALSE(itemDrag->beingDragged);
    EXPECT_TRUE(button->button->selected) << "the button over the item got the click";
    release();
    tick();
    // Removed so that the second half is decided between the two draggables alone.
    button->remove();

    auto upper = box(100, 100);  // newer, so drawn over the item in the same layer
    auto upperDrag = draggable(upper);
    settle();
    press(100, 100);
    tick();
    EXPECT_FALSE(itemDrag->beingDragged);
    EXPECT_TRUE(upperDrag->beingDragged) << "of two stacked draggables the upper one moves";
}

TEST_F(DragTest, WorldEntitiesKeepTheirGrabWhenTheCameraMoves) {
    auto e = box(100, 100);
    auto d = draggable(e);
    settle();
    press(100, 100);
    tick();
    scene->view->camera->x = 50;
    tick();
    // The pointer stays at 100 on the screen, but with the camera at 50 that is 150 in the world.
    // An entity in world coordinates has to move along to stay under the pointer.
    EXPECT_EQ(e->position->x, 150);
    EXPECT_TRUE(d->beingDragged);
}
