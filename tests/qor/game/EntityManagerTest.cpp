/*
 * Runs the entity manager and entity layers inside a small kernel world, comparing lists, tick
 * counts and clean-up counts after whole update passes. Ship carries one-shot hooks, so a test can
 * create or remove entities in the middle of a pass or of another entity's clean-up. The manager
 * fixture works on the world's own scene, while the layer fixture fills a separate layer with four
 * entities. Its checks rest on one rule: the layer's list and its display container hold the same
 * entities in opposite orders.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "qor/Machine.h"
#include "qor/game/CollisionType.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/kernel/KernelWorld.h"

using qor::game::Entity;
using qor::game::EntityLayer;
using qor::game::EntityManager;

namespace kernel_test {

// Entity whose behaviour a test supplies through hooks. Each hook fires once and is then empty, so
// later passes run the entity without repeating the action.
class Ship : public Entity {
public:
    CORE_CLASS(Ship, "kernel_test.Ship", Entity)
    std::function<void()> onUpdate;
    std::function<void()> onCleanUp;
    int cleanUps = 0;
    void _update() override { runOnce(onUpdate); }
    // The count goes up first and the hook runs last, after the base class has done its work, so
    // an action that removes other entities runs when this one's own clean-up is already through.
    void cleanUp() override {
        ++cleanUps;
        Entity::cleanUp();
        runOnce(onCleanUp);
    }
    // Empties the hook before calling the action, so an action that leads back here finds nothing
    // to run, and one that installs a new hook doesn't have it wiped afterwards. The explicit
    // nullptr is needed because a moved-from std::function is left in an unspecified state.
    static void runOnce(std::function<void()>& f) {
        if (!f) return;
        auto action = std::move(f);
        f = nullptr;
        action();
    }
};
CORE_REGISTER(Ship) {}

// Adds a third level below Entity and Ship, so a lookup by superclass has to reach past the
// immediate parent.
class CapitalShip : public Ship {
public:
    CORE_CLASS(CapitalShip, "kernel_test.CapitalShip", Ship)
};
CORE_REGISTER(CapitalShip) {}

}  // namespace kernel_test

namespace {

using kernel_test::CapitalShip;
using kernel_test::Ship;

// Calls construct() only once a shared_ptr owns the object. Tests don't add the result to the
// manager themselves: it gets listed while a scene is current, as the stray entity further down
// shows by being made without one.
template <class T> std::shared_ptr<T> make() {
    auto e = std::make_shared<T>();
    e->construct();
    return e;
}

class EntityManagerTest : public ::testing::Test {
protected:
    kernel_test::KernelWorld world;
    // Must stay below world: members are initialised in declaration order, and this reference is
    // bound through world.scene.
    EntityManager& manager = *world.scene->entities;
};

TEST_F(EntityManagerTest, ListsEachEntityUnderItsClassAndEverySuperclass) {
    // Fetched before any Ship exists and kept, so the later checks can tell a live list from a
    // copy made at the time of the call.
    const auto& ships = manager.every<Ship>();
    EXPECT_TRUE(ships->empty());
    auto plain = Entity::create();
    auto ship = make<Ship>();
    auto capital = make<CapitalShip>();
    // Without the dereference this compares the list pointers themselves: the list for the root
    // class is allEntities, not an equal copy.
    EXPECT_EQ(manager.every<Entity>(), manager.allEntities);
    EXPECT_EQ(*manager.allEntities, (Entity::List{plain, ship, capital}));
    EXPECT_EQ(*ships, (Entity::List{ship, capital})) << "the early list is the live one";
    EXPECT_EQ(*manager.every<CapitalShip>(), Entity::List{capital});
    EXPECT_EQ(manager.every<Ship>(), ships);
    // An unknown class name gives an empty list, so the result can be dereferenced without a null
    // check.
    EXPECT_EQ(manager.every("no.SuchClass")->size(), 0u);
}

TEST_F(EntityManagerTest, EntitiesMadeDuringAPassJoinItUnlessMadeByTheLastOne) {
    auto first = make<Ship>();
    auto last = make<Ship>();
    std::shared_ptr<Entity> byFirst, byLast;
    // When this runs, last is still waiting its turn, so the pass hasn't reached its end and takes
    // the new entity in.
    first->onUpdate = [&] { byFirst = Entity::create(); };
    manager.update();
    EXPECT_EQ(byFirst->internalTicks, 1) << "made before the last entity ran: updated in this pass";
    auto newest = make<Ship>();
    // The list is now first, last, byFirst, newest, so this hook runs in the final entity of the
    // pass.
    newest->onUpdate = [&] { byLast = Entity::create(); };
    manager.update();
    EXPECT_EQ(byLast->internalTicks, 0) << "made by the entity that was last: waits for the next pass";
    // The hook is spent by now, so this pass creates nothing and only gives byLast its first tick.
    manager.update();
    EXPECT_EQ(byLast->internalTicks, 1);
}

TEST_F(EntityManagerTest, RemovedEntitiesAreUnlistedAtTheEndOfThePass) {
    auto a = make<Ship>();
    auto b = make<CapitalShip>();
    auto c = make<Ship>();
    auto d = make<Ship>();
    auto e = make<Ship>();
    // Removes b before its turn, while d below removes itself and a, whose turn has passed.
    // Together they cover an entity ahead of, at and behind the current position; c and e must
    // still tick exactly once.
    a->onUpdate = [&] { b->remove(); };
    d->onUpdate = [&] {
        d->remove();
        a->remove();
    };
    manager.update();
    EXPECT_EQ(c->internalTicks, 1);
    EXPECT_EQ(e->internalTicks, 1) << "after an entity that removed itself and an earlier one";
    EXPECT_EQ(*manager.allEntities, (Entity::List{c, e}));
    EXPECT_EQ(*manager.every<Ship>(), (Entity::List{c, e}));
    EXPECT_TRUE(manager.every<CapitalShip>()->empty());
    EXPECT_EQ(b->layer.lock(), nullptr) << "cleaned up";
}

TEST_F(EntityManagerTest, AnEntityFreedByAnotherOnesCleanUpGetsItsOwnWhereverItSits) {
    auto type = qor::game::CollisionType::create();
    auto earlier = make<Ship>();
    auto freeing = make<Ship>();
    auto later = make<Ship>();
    // Held here because each ship's own link to its layer is gone after clean-up, and the layer's
    // list still has to be checked.
    const auto layer = world.scene->defaultLayer;
    for (const auto& s : {earlier, freeing, later}) s->setCollisionType(type);
    // Runs inside the clean-up of freeing, with one victim on each side of it in the list. A
    // single update must reach both, whichever direction the walk takes.
    freeing->onCleanUp = [&] {
        earlier->remove();
        later->remove();
    };
    freeing->remove();
    manager.update();
    for (const auto& s : {earlier, freeing, later}) {
        EXPECT_EQ(s->cleanUps, 1) << s->id;
        EXPECT_EQ(s->layer.lock(), nullptr) << s->id;
        EXPECT_EQ(s->collisionType, nullptr) << s->id;
    }
    EXPECT_TRUE(manager.allEntities->empty());
    EXPECT_TRUE(manager.every<Ship>()->empty());
    EXPECT_TRUE(type->entities.empty());
    EXPECT_TRUE(layer->entities.empty());
}

// A pass with nothing to free costs no walk; what is freed after it, or is listed here after
// being freed, is still cleaned up on the next pass, exactly once.
TEST_F(EntityManagerTest, RemovalsAfterAPassThatFreedNothingAndFreedNewcomersAreCleanedUp) {
    auto stays = make<Ship>();
    auto goes = make<Ship>();
    manager.update();
    goes->remove();
    manager.update();
    EXPECT_EQ(goes->cleanUps, 1);
    EXPECT_EQ(*manager.allEntities, Entity::List{stays});

    // With no current scene the new entity isn't listed. The old value goes back straight
    // afterwards, so only this one creation is affected.
    const auto current = qor::Machine::currentlyUpdatingScene;
    qor::Machine::currentlyUpdatingScene = nullptr;
    auto stray = make<Ship>();  // listed nowhere yet
    qor::Machine::currentlyUpdatingScene = current;
    stray->remove();
    manager.update();  // frees nothing of its own
    // Listed only after its removal, so the next pass has to notice an entity that was already
    // freed when it arrived.
    manager.add(stray);
    manager.update();
    EXPECT_EQ(stray->cleanUps, 1) << "freed before it was listed";
    EXPECT_EQ(*manager.allEntities, Entity::List{stays});
    // One more pass shows that the count stays at 1 and doesn't rise with each update.
    manager.update();
    EXPECT_EQ(stray->cleanUps, 1);
    EXPECT_EQ(stays->cleanUps, 0);
}

TEST_F(EntityManagerTest, NewLayersGoFirstAndTheirContainersLast) {
    // Taken beforehand because the view may already hold containers; only the growth by one
    // matters.
    const auto count = world.scene->view->contents->children.size();
    auto layer = manager.addNewLayer();
    EXPECT_EQ(manager.getLayerIndex(layer), 0);
    EXPECT_EQ(layer->name, "");
    EXPECT_EQ(world.scene->view->contents->children.size(), count + 1);
    EXPECT_EQ(world.scene->view->contents->children.back(), layer->displayContainer);
    // A layer that was never added to this manager has index -1.
    EXPECT_EQ(manager.getLayerIndex(EntityLayer::create()), -1);
}

class EntityLayerTest : public ::testing::Test {
protected:
    kernel_test::KernelWorld world;
    std::shared_ptr<EntityLayer> layer = EntityLayer::create();
    std::vector<std::shared_ptr<Entity>> e;  // W, X, Y, Z
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            e.push_back(Entity::create());
            e.back()->setLayer(layer);
        }
    }
    // The layer's list as letters (head first) and its container as letters (first drawn first).
    std::string listed() const {
        std::string s;
        for (const auto& x : layer->entities) s += letter(x);
        return s;
    }
    // Finds each entity by its display object. A child that belongs to none of the four adds no
    // letter, whereas letter() marks a stranger with '?'.
    std::string drawn() const {
        std::string s;
        for (const auto& sprite : layer->displayContainer->children)
            for (std::size_t i = 0; i < e.size(); ++i)
                if (e[i]->transformedDisplayObject == sprite) s += static_cast<char>('w' + i);
        return s;
    }
    // Puts the order back to ZYXW between table cases, which share one fixture. All four leave
    // before the first returns, so each case starts from an emptied layer.
    void SetUpFresh() {
        for (auto& x : e) x->setLayer(nullptr);
        for (auto& x : e) x->setLayer(layer);
    }
    char letter(const std::shared_ptr<Entity>& x) const {
        for (std::size_t i = 0; i < e.size(); ++i)
            if (e[i] == x) return static_cast<char>('W' + i);
        return '?';
    }
};

TEST_F(EntityLayerTest, AddedEntitiesComeFirstAndAreDrawnLast) {
    EXPECT_EQ(listed(), "ZYXW");
    EXPECT_EQ(drawn(), "wxyz");
    layer->remove(e[1]);
    EXPECT_EQ(listed(), "ZYW");
    EXPECT_EQ(drawn(), "wyz");
    layer->remove(e[1]);  // not there: nothing
    EXPECT_EQ(listed(), "ZYW");
}

TEST_F(EntityLayerTest, FrontAndBackMoveAnEntityToTheEndsOfTheDrawingOrder) {
    struct Case {
        void (EntityLayer::*op)(const std::shared_ptr<Entity>&);
        int which;
        const char* listed;
        const char* drawn;
    } cases[] = {
        {&EntityLayer::bringToFront, 1, "XZYW", "wyzx"},  // drawn over all, the others in order
        {&EntityLayer::pushToBack, 1, "ZYWX", "xwyz"},    // drawn under all
        {&EntityLayer::bringToFront, 3, "ZYXW", "wxyz"},  // already in front: unchanged
        // One place: picked as it is drawn, in front of the one it passed.
        {&EntityLayer::bringForward, 1, "ZXYW", "wyxz"},
        {&EntityLayer::bringForward, 3, "ZYXW", "wxyz"},  // already in front
        {&EntityLayer::pushBack, 2, "ZXYW", "wyxz"},
        {&EntityLayer::pushBack, 0, "ZYXW", "wxyz"},      // already at the back
    };
    for (const auto& c : cases) {
        SetUpFresh();
        (layer.get()->*c.op)(e[static_cast<std::size_t>(c.which)]);
        EXPECT_EQ(listed(), c.listed) << c.which;
        EXPECT_EQ(drawn(), c.drawn) << c.which;
        // What a click picks first is what is drawn last.
        std::string picked = listed();
        // Lowercased and reversed, the list must equal the drawing order: XZYW becomes xzyw, then
        // wyzx.
        for (char& letter : picked) letter = static_cast<char>(std::tolower(letter));
        EXPECT_EQ(std::string(picked.rbegin(), picked.rend()), drawn()) << c.which;
    }
}

TEST_F(EntityLayerTest, ForwardThenBackRestoresAMiddleEntity) {
    // X passes Y, giving ZXYW, and the next call takes it back behind Y.
    layer->bringForward(e[1]);
    layer->pushBack(e[1]);
    EXPECT_EQ(listed(), "ZYXW");
    EXPECT_EQ(drawn(), "wxyz");
}

}  // namespace
