// The multiplayer layer between two sets joined by a loopback session: full updates, field
// patches, messages and removals travel; received data is read only into sync classes; and
// the synchronised entity blends what it receives.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/json/JSON.h"
#include "qor/multiplayer/MessagePatch.h"
#include "qor/multiplayer/MultiplayerEntity.h"
#include "qor/multiplayer/MultiplayerEntityPosition.h"
#include "qor/multiplayer/MultiplayerObjectMapper.h"
#include "qor/multiplayer/MultiplayerSession.h"
#include "qor/multiplayer/PositionData.h"
#include "qor/multiplayer/SyncSet.h"
#include "qor/tools/Point.h"
#include "support/HeadlessPlatform.h"

using namespace qor::multiplayer;

namespace {

// Hands every line straight to the set of the same name on the other side, as a transport
// would, and gives keys "k1", "k2", ...
class LoopbackSession : public MultiplayerSession {
public:
    std::shared_ptr<SyncSet> far;
    // Filled before delivery, so the tests can count and compare lines whether or not the other
    // side accepted them.
    std::vector<std::string> sent;
    int keys = 0;
    // The requested length is ignored. Short counted keys let the tests name objects in advance:
    // the first object or message given a key by this session is k1. The two sessions count
    // separately.
    std::string generateKey(int) override { return "k" + std::to_string(++keys); }
    void sendMessage(const std::string& line) override {
        sent.push_back(line);
        if (!far) return;
        // The first part is the verb and picks the method of the far set. The call is made at
        // once, so the far side has already changed when sendMessage returns.
        const auto parts = SyncSet::split(line);
        if (parts[0] == "update") far->updateObject(parts);
        if (parts[0] == "message") far->receiveMessage(parts);
        if (parts[0] == "remove") far->parseRemoveObject(parts);
    }
};

// Two sets with the same name, each with its own session. A line sent by near's session is handled
// by far, and the other way round, without a network or a thread.
class Sync : public ::testing::Test {
protected:
    void SetUp() override {
        near->session = nearSession;
        far->session = farSession;
        nearSession->far = far;
        farSession->far = near;
    }
    // The sessions and sets point at each other until the test lets go.
    void TearDown() override { nearSession->far = farSession->far = nullptr; }
    std::shared_ptr<SyncSet> near = SyncSet::create("ships");
    std::shared_ptr<SyncSet> far = SyncSet::create("ships");
    std::shared_ptr<LoopbackSession> nearSession = std::make_shared<LoopbackSession>();
    std::shared_ptr<LoopbackSession> farSession = std::make_shared<LoopbackSession>();
};

// Makes a position that belongs to no set yet. Its id stays empty until addObject asks the session
// for a key.
std::shared_ptr<MultiplayerEntityPosition> at(double x, double y) {
    auto p = std::make_shared<MultiplayerEntityPosition>();
    p->x = x;
    p->y = y;
    return p;
}

TEST_F(Sync, AnAddedObjectArrivesOnceAsAnotherPeersObject) {
    EXPECT_FALSE(near->getObjByID("k1"));
    EXPECT_TRUE(near->every(MultiplayerEntityPosition::staticClass()).empty());
    const auto mine = at(3, 4);
    near->addObject(mine);
    ASSERT_EQ(nearSession->sent.size(), 1u);
    // The line is the verb, the set's name, the object's id and the serialised object, separated
    // by spaces. The id travels outside the object's text, because serialising leaves it out.
    EXPECT_EQ(nearSession->sent[0], "update ships k1 " + mine->serialise());
    const auto copy = std::dynamic_pointer_cast<MultiplayerEntityPosition>(far->getObjByID("k1"));
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->ownedByPlayer);
    EXPECT_DOUBLE_EQ(copy->y, 4);
    EXPECT_TRUE(copy->beenUpdated);
    mine->x = 9;
    // Changing a field sends nothing by itself. The flag asks the next update for a full send, and
    // update clears it, which is why the second update below has nothing to do.
    mine->dirty = true;
    near->update();
    EXPECT_FALSE(mine->dirty);
    // The pointer taken after the first update shows the new x, so a repeated id is applied to the
    // existing copy instead of replacing it.
    EXPECT_DOUBLE_EQ(copy->x, 9);
    EXPECT_EQ(copy->updateId, 1);
    EXPECT_FALSE(copy->ownedByPlayer);
    near->update();
    EXPECT_EQ(nearSession->sent.size(), 2u) << "no flags, nothing sent";
}

TEST_F(Sync, SerialisingKeepsOnlyTheListedFields) {
    const auto p = at(1.5, 2);
    p->beenUpdated = true;
    p->id = "zz";
    qor::Config::compressGameData = false;
    EXPECT_EQ(p->serialise(),
              R"(json/{"x":1.5,"y":2,"dx":0,"dy":0,"rotation":0,"dRotation":0,"proto":"qor.multiplayer.MultiplayerEntityPosition"})");
    qor::Config::compressGameData = true;
    EXPECT_EQ(p->serialise().substr(0, 5), "jsnc/");
    // Decoding alone yields an object that counts as the player's own and has no id. The receiving
    // set has to fill in both, as the first test shows with its copy.
    const auto back = qor::json::JSON::decode(p->serialise()).as<MultiplayerEntityPosition>();
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->x, 1.5);
    EXPECT_TRUE(back->ownedByPlayer);
    EXPECT_TRUE(back->id.empty());
    auto target = at(0, 0);
    target->beenUpdated = true;
    p->applyTo(target);
    EXPECT_DOUBLE_EQ(target->x, 1.5);
    EXPECT_TRUE(target->beenUpdated);
    // A missing target has to be tolerated; the call passes by returning.
    p->applyTo(nullptr);
}

TEST_F(Sync, APatchCarriesChangedFieldsAndAppliesOnTheOtherSide) {
    const auto a = at(0, 0), b = at(0, 0);
    near->addObject(a);
    near->addObject(b);
    // The first patch of an object carries all its fields and records them as the last sent state.
    // It has to go out before the changes below, or the next patch could not be limited to them.
    a->shouldPatch = b->shouldPatch = true;
    near->update();
    const auto first = far->getObjByID("k1");
    ASSERT_TRUE(first);
    a->x = 12.5;
    a->rotation = 90;
    MessagePatch::appendObj(*a);
    // After "u" and the id come pairs of field index and value. The index is the place in the
    // serialised field order, so 0 is x and 4 is rotation, and the unchanged fields are left out.
    EXPECT_EQ(MessagePatch::currentPatch->updf, "u,k1,0,12.5,4,90");
    b->shouldPatch = true;
    const auto lines = nearSession->sent.size();
    // The patch begun by hand for a is still the current one, so b joins it and a single line
    // leaves. Sending clears the shared currentPatch, so the next change starts a new patch.
    near->update();
    ASSERT_EQ(nearSession->sent.size(), lines + 1) << "one patch for both";
    EXPECT_FALSE(MessagePatch::currentPatch);
    EXPECT_EQ(far->messages.size(), 2u) << "both patches wait for the next update";
    // Patches are queued as messages on arrival. This update applies both in turn, the full one
    // and then the changes, and empties the queue.
    far->update();
    EXPECT_DOUBLE_EQ(std::static_pointer_cast<MultiplayerEntityPosition>(first)->x, 12.5);
    EXPECT_DOUBLE_EQ(std::static_pointer_cast<MultiplayerEntityPosition>(first)->rotation, 90);
    EXPECT_TRUE(far->messages.empty());
}

TEST_F(Sync, PatchTextsApplyToTheObjectsTheSetHolds) {
    // An unknown id is skipped, while a known one is marked as updated even if no field follows.
    // An index without a value (the 9) and an index outside the fields (99) change nothing. A
    // value that is not a number reads as NaN, which the table writes as -1.
    const struct {
        const char* text;
        double ax, bdy;
        int updates;
    } cases[] = {{"u,a,0,5", 5, 0, 1},     {"u,z,0,5", 0, 0, 0}, {"u,a,0,5,u,b,3,7", 5, 7, 2},
                 {"u,a", 0, 0, 1},         {"", 0, 0, 0},        {"u,a,0,5,9", 5, 0, 1},
                 {"u,a,99,5", 0, 0, 1},    {"u,a,0,junk", -1, 0, 1}};
    for (const auto& c : cases) {
        auto set = SyncSet::create("s");
        const auto a = at(0, 0), b = at(0, 0);
        a->id = "a";
        b->id = "b";
        // The list is filled directly, so no session is needed and the ids are the ones chosen
        // here.
        set->objects = {a, b};
        auto patch = std::make_shared<MessagePatch>();
        patch->updf = c.text;
        patch->set = set;
        patch->apply();
        if (c.ax >= 0) {
            EXPECT_DOUBLE_EQ(a->x, c.ax) << c.text;
        } else {
            EXPECT_TRUE(std::isnan(a->x)) << c.text;
        }
        EXPECT_DOUBLE_EQ(b->dy, c.bdy) << c.text;
        EXPECT_EQ(int(a->beenUpdated) + int(b->beenUpdated), c.updates) << c.text;
    }
}

TEST_F(Sync, TheFirstRunCarriesEveryFieldAndAnUnchangedOneIsBare) {
    const auto a = at(1, 2);
    a->id = "a";
    MessagePatch::appendObj(*a);
    // Six pairs, one for each serialised field: 0 is x with 1, 1 is y with 2, and the remaining
    // four are zero.
    EXPECT_EQ(MessagePatch::currentPatch->updf, "u,a,0,1,1,2,2,0,3,0,4,0,5,0");
    // Without this the second run would be added to the first patch. What was last sent outlives
    // the patch, so the new run holds just the id.
    MessagePatch::currentPatch = nullptr;
    MessagePatch::appendObj(*a);
    EXPECT_EQ(MessagePatch::currentPatch->updf, "u,a");
}

TEST_F(Sync, RemovalsAndDisconnectionsTakeObjectsOut) {
    const auto a = at(0, 0);
    near->addObject(a);
    near->addObject(at(0, 0));
    // Removing the object takes it out of its own set and sends a remove line, so both sides are
    // left with k2 alone.
    a->remove();
    EXPECT_TRUE(a->_removed);
    EXPECT_EQ(near->objects.size(), 1u) << "out of the owner's list too";
    ASSERT_EQ(far->objects.size(), 1u);
    EXPECT_EQ(far->objects[0]->id, "k2");
    near->addObject(at(0, 0));
    // This object gets its key from far's own session. Far now holds two objects of the other peer
    // and one of its own, and a disconnection drops the first two.
    far->addObject(at(0, 0));
    far->handleDisconnection();
    ASSERT_EQ(far->objects.size(), 1u);
    EXPECT_TRUE(far->objects[0]->ownedByPlayer);
    auto twice = SyncSet::create("s");
    auto p = at(0, 0), q = at(0, 0);
    // Two neighbours with the same id check that the removal goes through the whole list and does
    // not skip the entry after one it has taken out.
    p->id = q->id = "d";
    twice->objects = {p, q};
    twice->parseRemoveObject({"remove", "s", "d"});
    EXPECT_TRUE(twice->objects.empty());
    EXPECT_TRUE(p->_removed && q->_removed);
}

TEST_F(Sync, ReceivedDataIsReadOnlyIntoSyncClasses) {
    // Well-formed data of a known class, but not a sync class. It has to be refused by type,
    // unlike the three texts beside it, which give no object at all.
    const std::string foreign = qor::json::JSON::encodeAndCompress(core::Dynamic(qor::tools::Point::create(1, 2)));
    const std::string badJson = "json/{\"x\":";
    for (const auto& data : {foreign, badJson, std::string("json/[1]"), std::string("")}) {
        far->updateObject({"update", "ships", "k9", data});
        far->receiveMessage({"message", "ships", "m1", data});
    }
    // A line without id and data has to be dropped before those parts are read.
    far->updateObject({"update", "ships"});
    EXPECT_TRUE(far->objects.empty());
    EXPECT_TRUE(far->messages.empty());
    // Passes the sync class check and is still refused, because the message queue takes Message
    // classes and a position is not one.
    far->receiveMessage({"message", "ships", "m2", at(0, 0)->serialise()});
    EXPECT_TRUE(far->messages.empty()) << "a position is not a message";
}

TEST_F(Sync, MessagesQueueAndAreTakenByClass) {
    auto patch = std::make_shared<MessagePatch>();
    patch->updf = "u,x";
    // Sending gives the message its id from the same key counter as objects. Far is not updated in
    // this test, since its update would apply the patch and take it from the queue.
    near->sendMessage(*patch);
    EXPECT_EQ(patch->id, "k1");
    EXPECT_TRUE(far->hasMessage(MessagePatch::staticClass()));
    EXPECT_FALSE(far->hasMessage(MultiplayerEntity::staticClass()));
    EXPECT_FALSE(far->getMessage(MultiplayerEntity::staticClass()));
    // Asking for the base class finds the derived MessagePatch. Taking it also removes it from the
    // queue, so the same question below comes back empty.
    const auto taken = far->getMessage(Message::staticClass());
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->id, "k1");
    EXPECT_FALSE(taken->ownedByPlayer);
    EXPECT_FALSE(far->getMessage(Message::staticClass()));
}

// The base class answers without a connection: keys, messages and the address are empty text and
// no set is found. Readiness follows the state field, as the last two lines show.
TEST(Session, HasNoTransportAndGivesFixedAnswers) {
    MultiplayerSession session;
    EXPECT_EQ(session.state, MultiplayerSession::stateConnecting);
    EXPECT_FALSE(session.ready());
    EXPECT_FALSE(session.readyFirstTime());
    EXPECT_FALSE(session.shouldInitialise());
    EXPECT_FALSE(session.getSyncSet("ships"));
    EXPECT_EQ(session.generateKey(10), "");
    EXPECT_EQ(session.readMessage(), "");
    EXPECT_EQ(MultiplayerSession::getUrl(), "");
    session.state = MultiplayerSession::stateReady;
    EXPECT_TRUE(session.ready());
}

// Adds a scene to the two joined sets. The mapper and the entities are created without naming a
// scene, so the current one is set before each test and cleared afterwards.
class SyncScene : public Sync {
protected:
    void SetUp() override {
        Sync::SetUp();
        qor::Machine::currentlyUpdatingScene = scene;
    }
    void TearDown() override {
        Sync::TearDown();
        qor::Machine::currentlyUpdatingScene = nullptr;
    }
    // Declared before the scene because members are built in order and destroyed in reverse: the
    // platform exists when Scene::create runs and outlives the scene.
    support::HeadlessPlatform platform{960, 600};
    std::shared_ptr<qor::game::Scene> scene = qor::game::Scene::create();
};

TEST_F(SyncScene, TheMapperMakesOneEntityPerObjectAndDropsOrphans) {
    auto mapper = MultiplayerObjectMapper::create();
    mapper->syncSet = far;
    mapper->syncClass = &MultiplayerEntityPosition::staticClass();
    mapper->entityClass = &qor::game::Entity::staticClass();
    near->addObject(at(1, 1));
    // Another class in the same set. It gets k2 and must not be given an entity, since the mapper
    // looks for syncClass.
    near->addObject(std::make_shared<MessagePatch>());
    auto orphan = qor::game::Entity::create();
    // The mapper links an entity to its object through this variable. The set holds no object
    // called "gone", so the next scene update removes the entity.
    orphan->vars->set("mapperId", core::Dynamic(std::string("gone")));
    scene->update();
    std::size_t mapped = 0;
    for (const auto& e : *scene->entities->allEntities)
        if (!e->_removed && e->vars->exists("mapperId")) {
            ++mapped;
            EXPECT_EQ(e->vars->get("mapperId").toString(), "k1");
        }
    EXPECT_EQ(mapped, 1u);
    EXPECT_TRUE(orphan->_removed);
    scene->update();
    // Takes the object out of the set and leaves the entity alone. The mapper notices the missing
    // id during the scene update that follows.
    far->parseRemoveObject({"remove", "ships", "k1"});
    scene->update();
    for (const auto& e : *scene->entities->allEntities) {
        if (e->vars->exists("mapperId")) {
            EXPECT_TRUE(e->_removed);
        }
    }
}

TEST_F(SyncScene, SamplesBlendByWeightAndRotationsByDirection) {
    MultiplayerEntity driven;
    auto older = std::make_shared<PositionData>(), newer = std::make_shared<PositionData>();
    older->x = 100;
    older->influence = 0.9;
    newer->x = 0;
    newer->influence = 0.1;
    driven.posData = {older, newer};
    // The weighted mean: 100 · 0.9 + 0 · 0.1 = 90.
    EXPECT_DOUBLE_EQ(driven.getPosDataX(), 90);
    older->rotation = 350;
    newer->rotation = 10;
    older->influence = newer->influence = 0.5;
    // 350 and 10 degrees lie on either side of zero. A plain mean would give 180, the opposite
    // direction, so the angles are blended as directions. With weights 0.9 and 0.1 the result is
    // about -8.03, given as a negative angle and not as 352.
    EXPECT_NEAR(driven.getPosDataRotation(), 0, 1e-9);
    older->influence = 0.9;
    newer->influence = 0.1;
    EXPECT_NEAR(driven.getPosDataRotation(), -8, 0.1);
}

TEST_F(SyncScene, AReceivedSampleMovesForThirtyTicksThenStops) {
    auto owner = std::make_shared<MultiplayerEntity>();
    owner->entity = qor::game::Entity::create();
    near->addObject(owner);
    const auto copy = std::dynamic_pointer_cast<MultiplayerEntity>(far->getObjByID("k1"));
    ASSERT_TRUE(copy && copy->entity);
    EXPECT_DOUBLE_EQ(copy->entity->position->x, -1000) << "no sample from the first update";
    EXPECT_TRUE(copy->posData.empty());
    owner->entity->position->x = 10;
    owner->update();
    owner->entity->position->x = 12;
    // One update at x = 10 and nine at x = 12 make ten ticks. The entity has stood still since the
    // second, so the sample arrives with x = 12 and no speed.
    for (int i = 0; i < 9; ++i) owner->update();  // tick 10: a full send
    near->update();
    ASSERT_EQ(copy->posData.size(), 1u);
    EXPECT_DOUBLE_EQ(copy->posData[0]->dx, 0) << "still by then";
    // Gives the sample a speed by hand, so that its movement can be counted: one tick leads from
    // 12 to 14.
    copy->posData[0]->dx = 2;
    copy->update();
    EXPECT_DOUBLE_EQ(copy->entity->position->x, 14) << "a lone sample, whatever its weight";
    for (int i = 0; i < 40; ++i) copy->update();
    // 41 updates have run, but the sample moves for 30 ticks of 2 each: 12 + 60 = 72.
    EXPECT_DOUBLE_EQ(copy->entity->position->x, 12 + 60);
}

TEST_F(SyncScene, TheOwnerSendsSmallMovesAsStillAndEveryTenthTick) {
    auto owner = std::make_shared<MultiplayerEntity>();
    owner->entity = qor::game::Entity::create();
    near->addObject(owner);
    for (int t = 1; t <= 20; ++t) {
        // The position does drift, by 0.1 over the twenty ticks, but a single step of 0.005 is too
        // small to be reported as speed.
        owner->entity->position->x += 0.005;
        owner->update();
        EXPECT_DOUBLE_EQ(owner->dx, 0) << t;
        EXPECT_EQ(owner->dirty, t % 10 == 0) << t;
        // The set is not updated inside the loop, so the flag is cleared by hand. Otherwise it
        // would stay up after tick 10 and hide which ticks raise it.
        owner->dirty = false;
    }
    // The sync object notices in its own update that its entity is gone. It then removes itself,
    // which also empties the other side.
    owner->entity->remove();
    owner->update();
    EXPECT_TRUE(owner->_removed);
    EXPECT_TRUE(far->objects.empty());
}

// A child keeps its offset from its parent. The owner takes it once, at the fifth tick: the
// engine child offset when the entity hangs from another, else its distance from the
// parent; a locked child is then sent, and never again on its own. Another peer places the
// child at that offset turned with the parent, and a locked one turns with it too.
TEST_F(SyncScene, AChildKeepsItsOffsetFromItsParentAndALockedOneTurnsWithIt) {
    auto parent = std::make_shared<MultiplayerEntity>();
    parent->entity = qor::game::Entity::create();
    parent->entity->position->setValues(100, 50);
    // The parent has to be added first, because children refer to it by the id that addObject
    // hands out.
    near->addObject(parent);
    auto locked = std::make_shared<MultiplayerEntity>();
    locked->entity = qor::game::Entity::create();
    locked->entity->position->setValues(110, 50);
    locked->entity->rotation = 15;
    locked->parent = parent->id;
    locked->lock = 1;
    near->addObject(locked);
    auto hung = std::make_shared<MultiplayerEntity>();
    hung->entity = qor::game::Entity::create();
    parent->entity->addChild(hung->entity, 7, -3);
    hung->parent = parent->id;
    near->addObject(hung);

    std::vector<int> lockedSent, hungSent;
    for (int t = 1; t <= 20; ++t) {
        locked->update();
        hung->update();
        if (locked->dirty) lockedSent.push_back(t);
        if (hung->dirty) hungSent.push_back(t);
        // Comes after the flags are recorded, since sending clears them.
        near->update();
    }
    EXPECT_EQ(lockedSent, std::vector<int>{5});
    // Tick 5 is the send after the offset is taken; 10 and 20 are the regular ones. The locked
    // child has the first and not the others.
    EXPECT_EQ(hungSent, (std::vector<int>{5, 10, 20}));
    // 110 - 100 and 50 - 50: the distance from the parent, because this entity does not hang from
    // another.
    EXPECT_DOUBLE_EQ(locked->x, 10);
    EXPECT_DOUBLE_EQ(locked->y, 0);
    EXPECT_DOUBLE_EQ(hung->x, 7) << "the engine's child offset";
    EXPECT_DOUBLE_EQ(hung->y, -3);

    const auto farParent = std::dynamic_pointer_cast<MultiplayerEntity>(far->getObjByID(parent->id));
    const auto farLocked = std::dynamic_pointer_cast<MultiplayerEntity>(far->getObjByID(locked->id));
    ASSERT_TRUE(farParent && farParent->entity && farLocked && farLocked->entity);
    ASSERT_FALSE(farLocked->posData.empty()) << "a locked entity's first update is a sample";
    // The far parent is moved by hand to separate its effect from the network. The offset (10, 0)
    // turned by 90 degrees is (0, 10), so the child lands at (200, 110), and its own 15 degrees
    // are added to the parent's 90.
    farParent->entity->position->setValues(200, 100);
    farParent->entity->rotation = 90;
    farLocked->update();
    EXPECT_NEAR(farLocked->entity->position->x, 200, 1e-9) << "(10, 0) turned a quarter";
    EXPECT_NEAR(farLocked->entity->position->y, 110, 1e-9);
    EXPECT_DOUBLE_EQ(farLocked->entity->rotation, 15 + 90);

    farLocked->parent = "gone";
    farLocked->update();
    EXPECT_DOUBLE_EQ(farLocked->entity->position->x, 10) << "no parent: the offset as a plain position";
    EXPECT_DOUBLE_EQ(farLocked->entity->position->y, 0);
}

}  // namespace
