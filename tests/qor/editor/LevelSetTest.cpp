/*
 * Checks how a level pack is made, written as text and read back. A pack holds levels and a level
 * holds records of placed entities; encode() turns the whole tree into text, Base64 packs that for
 * storage, and LevelSet::fromText() rebuilds the tree or gives nothing and leaves a trace message.
 * One helper builds a filled pack, used whole for the round trip and spoiled for a failing case.
 * The other tests pin the defaults of new objects and the classes that a text may name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Trace.h"
#include "qor/editor/EditorEntity.h"
#include "qor/editor/Level.h"
#include "qor/editor/LevelSet.h"
#include "qor/game/Entity.h"
#include "qor/json/JSON.h"
#include "qor/tools/Base64.h"

using qor::editor::EditorEntity;
using qor::editor::Level;
using qor::editor::LevelSet;

namespace {

using Names = std::vector<std::string>;

// A pack of two levels, the first holding two placed entities with extra data.
std::shared_ptr<LevelSet> twoLevelPack() {
    auto pack = LevelSet::create();
    pack->name = "Asteroid run";
    pack->publicKey = "pub7";
    pack->privateKey = "priv7";
    // create() already gives the pack one level, so the first is filled in place and only the
    // second is added.
    auto& first = *pack->levels[0];
    first.name = "The gate";
    first.data = "Reach the gate.<n>Mind the rocks.";
    first.leftEdge = -300;
    first.rightEdge = 2050;
    // Its extra data is left at the default empty array, while the beacon gets a map, so both
    // shapes go through the round trip.
    auto rock = EditorEntity::create();
    rock->objClass = "objects.Asteroid";
    rock->x = 120.5;
    // Halves and quarters are exact in binary, so the coordinates can be compared for equality
    // after the trip through text.
    rock->y = -40.25;
    auto beacon = EditorEntity::create();
    beacon->objClass = "editor_test.Beacon";
    beacon->x = 900;
    beacon->y = 310;
    beacon->extraData = core::Dynamic::newMap();
    beacon->extraData.set("frequency", 44);
    // The quotes inside the value have to be escaped in the text and restored on reading.
    beacon->extraData.set("label", "north \"gate\"");
    first.entities = {rock, beacon};
    pack->levels.push_back(Level::create());
    return pack;
}

}  // namespace

TEST(LevelSet, ANewPackHoldsOneDefaultLevel) {
    auto pack = LevelSet::create();
    EXPECT_EQ(pack->name, "unnamed");
    EXPECT_EQ(pack->publicKey, "");
    EXPECT_EQ(pack->privateKey, "");
    ASSERT_EQ(pack->levels.size(), 1u);
    const Level& level = *pack->levels[0];
    EXPECT_EQ(level.name, "new level");
    // The four letters as a string, not a null value.
    EXPECT_EQ(level.data, "null");
    EXPECT_EQ(std::vector<int>({level.leftEdge, level.rightEdge, level.topEdge, level.bottomEdge}),
              std::vector<int>({0, 960, -200, 600}));
    EXPECT_EQ(level.getWidth(), 960);
    // The top edge lies above zero, so the height is 600 - (-200) = 800.
    EXPECT_EQ(level.getHeight(), 800);
    EXPECT_TRUE(level.entities.empty());

    const EditorEntity record;
    EXPECT_EQ(record.objClass, "Not Assigned");
    EXPECT_EQ(record.x, 0);
    EXPECT_EQ(record.y, 0);
    EXPECT_EQ(record.variation, 0);
    EXPECT_TRUE(record.extraData.isArray());
    EXPECT_EQ(record.extraData.size(), 0u);

    // Names from these lists serve as keys in the JSON of the tests below, so renaming a field
    // would leave packs already stored with a key that no longer matches.
    EXPECT_EQ(pack->getFields(), (Names{"levels", "publicKey", "privateKey", "name"}));
    EXPECT_EQ(level.getFields(), (Names{"name", "data", "leftEdge", "rightEdge", "topEdge", "bottomEdge", "entities"}));
    EXPECT_EQ(record.getFields(), (Names{"x", "y", "objClass", "variation", "extraData"}));
}

// The stored form: the text, compressed as the service keeps it, and back.
TEST(LevelSet, APackComesBackFromItsStoredFormWithEveryField) {
    const auto pack = twoLevelPack();
    const std::string stored = qor::tools::Base64::compress(pack->encode());
    const auto back = LevelSet::fromText(qor::tools::Base64::decompress(stored));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "Asteroid run");
    EXPECT_EQ(back->publicKey, "pub7");
    EXPECT_EQ(back->privateKey, "priv7");
    ASSERT_EQ(back->levels.size(), 2u) << "the decoded levels only, no default one added";
    const Level& first = *back->levels[0];
    EXPECT_EQ(first.name, "The gate");
    EXPECT_EQ(first.data, "Reach the gate.<n>Mind the rocks.");
    EXPECT_EQ(std::vector<int>({first.leftEdge, first.rightEdge, first.topEdge, first.bottomEdge}),
              std::vector<int>({-300, 2050, -200, 600}));
    ASSERT_EQ(first.entities.size(), 2u);
    EXPECT_EQ(first.entities[0]->objClass, "objects.Asteroid");
    EXPECT_EQ(first.entities[0]->x, 120.5);
    EXPECT_EQ(first.entities[0]->y, -40.25);
    // An empty array must come back as an array and not turn into an empty map or null.
    EXPECT_TRUE(first.entities[0]->extraData.isArray());
    const core::Dynamic& extra = first.entities[1]->extraData;
    EXPECT_EQ(extra.get("frequency").asInt(), 44);
    EXPECT_EQ(extra.get("label").toString(), "north \"gate\"");
    EXPECT_EQ(back->levels[1]->name, "new level");
    EXPECT_TRUE(back->levels[1]->entities.empty());
    // Encoding the result again also covers what is not compared one by one above, such as
    // variation and the second level's edges.
    EXPECT_EQ(back->encode(), pack->encode());
}

// A text that holds no pack is a failed load, reported, never a pack read from nothing.
TEST(LevelSet, ATextThatHoldsNoPackGivesNoneAndSaysSo) {
    auto odd = twoLevelPack();
    // Spoils one slot of an otherwise good pack, so the failure lies deep in the tree while the
    // pack and its levels are sound.
    odd->levels[0]->entities.push_back(nullptr);
    const std::string wrongEntity = odd->encode();  // the empty slot is written as null
    const struct {
        const char* what;
        // The cases fail at different depths: no JSON at all, JSON cut short, good JSON of another
        // class or of none, and a right outer class around a wrong level or entity. Each must give
        // nothing, never a partly filled pack.
        std::string text;
    } cases[] = {
        {"the empty text", ""},
        {"not JSON", "level pack, level one"},
        {"broken JSON", "json/{\"proto\":\"qor.editor.LevelSet\",\"levels\":["},
        {"bad Base64 or zlib", qor::tools::Base64::decompress("@@not-base64@@")},
        {"another class", qor::json::JSON::encode(core::Dynamic(Level::create()))},
        {"a plain object", "json/{\"levels\":[],\"name\":\"x\"}"},
        {"a level of another class",
         "json/{\"proto\":\"qor.editor.LevelSet\",\"levels\":[{\"proto\":\"qor.editor.EditorEntity\"}]}"},
        {"a placed entity that is no record", wrongEntity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so a message left by an earlier one cannot satisfy the
        // check.
        core::TraceCapture trace;
        EXPECT_FALSE(LevelSet::fromText(c.text));
        EXPECT_TRUE(trace.contains("level pack not read"));
    }
}

// A pack comes from the service: its text makes the pack's records and plain values only.
// Any other registered class, here an entity nested in a placed entity's extra data, stops
// the reading before it is made.
TEST(LevelSet, AStoredTextMakesNoClassButThePacksRecords) {
    const std::string text =
        R"(json/{"proto":"qor.editor.LevelSet","levels":[{"proto":"qor.editor.Level","entities":[)"
        R"({"proto":"qor.editor.EditorEntity","objClass":"editor_test.Crate","extraData":{"proto":"qor.game.Entity"}}]}]})";
    // Taken before the read: an unchanged count shows that the nested entity was not even made and
    // thrown away again.
    const int made = qor::game::Entity::universalEntityCount;
    core::TraceCapture trace;
    EXPECT_FALSE(LevelSet::fromText(text));
    EXPECT_EQ(qor::game::Entity::universalEntityCount, made) << "no entity was made";
    EXPECT_TRUE(trace.contains("level pack not read"));

    std::string plain = text;
    const std::string foreign = R"({"proto":"qor.game.Entity"})";
    // Only the nested object changes, so the pack that now loads shows that its class alone caused
    // the refusal. replace() throws if the piece is not found, so it must match the text above to
    // the letter.
    plain.replace(plain.find(foreign), foreign.size(), R"({"wing":"left","span":[1,2]})");
    const auto pack = LevelSet::fromText(plain);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->levels[0]->entities[0]->extraData.get("wing").toString(), "left");
}
