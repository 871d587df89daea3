// The saved options and profiles: when "save.dat" is read, what a read and a write keep, and
// that no damaged or failed file costs the player the profiles.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "init/SavedData.h"
#include "platform/Files.h"
#include "qor/Machine.h"
#include "qor/json/JSON.h"
#include "qor/templates/SavingIndicator.h"
#include "scenes/GameScene.h"
#include "src/support/RunningWorld.h"

using definitions::character::PlayerDefinition;
using init::SavedData;
namespace fs = std::filesystem;

namespace {

class SavedProfiles : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("vellumar-saved-" + std::to_string(getpid()));
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        platform::Files::setSaveDir(root.string());
    }
    void TearDown() override {
        platform::Files::reset();
        fs::remove_all(root);
    }
    void put(const std::string& name, const std::string& text) const { std::ofstream(root / name) << text; }
    std::string text(const std::string& name) const {
        std::ifstream in(root / name, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // What the next run reads from the file.
    static std::shared_ptr<SavedData> nextRun() {
        SavedData::_singleton.reset();
        return SavedData::getSingleton();
    }
};

// Remembers the outcomes it was shown.
class Indicator : public qor::templates::SavingIndicator {
public:
    std::vector<bool> shown;
    void showSave(bool succeeded) override { shown.push_back(succeeded); }
};

// A world with real tables, so profiles are made whole as the main menu's would be.
class RealSavedProfiles : public SavedProfiles {
protected:
    void SetUp() override {
        SavedProfiles::SetUp();
        base::WorldData::loadDone = true;
        ASSERT_TRUE(base::WorldData::getSingleton());
        SavedData::available = true;
    }
};

}  // namespace

TEST_F(SavedProfiles, NothingIsReadUntilTheMenuAllowsItAndNoFileGivesDefaults) {
    put("save.dat", "json/{\"musicVolume\":0.1,\"proto\":\"init.SavedData\"}");
    EXPECT_EQ(SavedData::getSingleton(), nullptr);

    fs::remove(root / "save.dat");
    SavedData::available = true;
    const auto data = SavedData::getSingleton();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->profiles.empty());
    EXPECT_TRUE(data->fullScreen && data->soundEnabled && data->musicEnabled);
    EXPECT_EQ(data->soundVolume, 1.0);
    EXPECT_EQ(data->musicVolume, 0.8);
    EXPECT_FALSE(data->saveToLiveStore);
    EXPECT_EQ(SavedData::getSingleton(), data);
    EXPECT_FALSE(fs::exists(root / "save.dat")) << "reading creates no file";
}

TEST_F(SavedProfiles, TextsThatAreNotSavedDataGiveDefaultsAndStayUntouched) {
    SavedData::available = true;
    struct Case {
        const char* what;
        std::string text;
        double musicVolume;
    };
    const Case cases[] = {
        {"plain envelope, a field missing, a stranger key",
         R"(json/{"soundVolume":0.5,"colour":"red","proto":"init.SavedData"})", 0.8},
        {"plain envelope", R"(json/{"musicVolume":0.25,"proto":"init.SavedData"})", 0.25},
        {"compressed envelope", qor::json::JSON::encodeAndCompress(core::Dynamic(std::make_shared<SavedData>())), 0.8},
        {"no envelope", R"({"musicVolume":0.25,"proto":"init.SavedData"})", 0.25},
        {"another class", R"(json/{"musicVolume":0.25,"proto":"base.Quotes"})", 0.8},
        {"no proto", R"(json/{"musicVolume":0.25})", 0.8},
        {"not an object", "json/[1,2]", 0.8},
        {"empty", "", 0.8},
        {"jsnc that does not inflate", "jsnc/AAAA", 0.8},
    };
    for (const Case& c : cases) {
        put("save.dat", c.text);
        const auto data = nextRun();
        ASSERT_TRUE(data) << c.what;
        EXPECT_EQ(data->musicVolume, c.musicVolume) << c.what;
        EXPECT_EQ(text("save.dat"), c.text) << c.what;
        EXPECT_FALSE(fs::exists(root / "save.dat.bad")) << c.what;
    }
    EXPECT_EQ(SavedData::decode("{\"proto\":\"init.SavedData\"}").isNull(), true);
    EXPECT_TRUE(SavedData::decode("json/{\"proto\":\"init.SavedData\"}").as<SavedData>());
}

TEST_F(SavedProfiles, AFileThatDoesNotParseIsKeptAsideBeforeAnySave) {
    SavedData::available = true;
    const std::string broken = "{\"profiles\":[{\"name\":";
    put("save.dat", broken);
    const auto data = SavedData::getSingleton();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->profiles.empty());
    EXPECT_EQ(text("save.dat.bad"), broken);

    data->musicVolume = 0.3;
    ASSERT_TRUE(data->save());
    EXPECT_EQ(text("save.dat.bad"), broken) << "the copy outlives the save";
    EXPECT_EQ(nextRun()->musicVolume, 0.3);
}

TEST_F(SavedProfiles, AFailedWriteKeepsTheOldFileAndShowsTheFailure) {
    SavedData::available = true;
    auto scene = scenes::GameScene::create();
    auto indicator = std::make_shared<Indicator>();
    scene->savingIndicator = indicator;
    qor::Machine::currentScene = scene;
    const auto data = SavedData::getSingleton();
    ASSERT_TRUE(data->save());
    const std::string old = text("save.dat");

    // A folder where the temporary file must go makes the write fail before the rename.
    fs::create_directories(root / ("save.dat.tmp" + std::to_string(getpid())));
    data->musicVolume = 0.1;
    EXPECT_FALSE(data->save());
    EXPECT_EQ(indicator->shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(text("save.dat"), old);
    qor::Machine::currentScene = nullptr;
}

TEST_F(RealSavedProfiles, ProfilesAndOptionsComeBackInOrderInTheNextRun) {
    const auto data = SavedData::getSingleton();
    for (const char* name : {"Ada Quill", "Bren Sato"}) {
        auto profile = PlayerDefinition::create();
        profile->name = name;
        data->profiles.push_back(profile);
    }
    data->profiles[1]->money = 12345;
    data->profiles[1]->skills[PlayerDefinition::SKILL_NAVIGATION] = 3;
    data->fullScreen = false;
    data->soundVolume = 0.4;
    data->transferToServer();
    EXPECT_TRUE(text("save.dat").starts_with("jsnc/"));

    data->profiles[0]->name = "changed since the save";
    data->load();
    const auto again = SavedData::getSingleton();
    ASSERT_NE(again, data);
    ASSERT_EQ(again->profiles.size(), 2u);
    EXPECT_EQ(again->profiles[0]->name, "Ada Quill");
    EXPECT_EQ(again->profiles[1]->name, "Bren Sato");
    EXPECT_EQ(again->profiles[1]->money, 12345);
    EXPECT_EQ(again->profiles[1]->skills[PlayerDefinition::SKILL_NAVIGATION], 3);
    EXPECT_EQ(again->profiles[1]->ships.size(), data->profiles[1]->ships.size());
    EXPECT_FALSE(again->fullScreen);
    EXPECT_EQ(again->soundVolume, 0.4);
    EXPECT_FALSE(again->saveToLiveStore) << "the online flag is not saved";
}

TEST_F(RealSavedProfiles, EntriesOfUnknownClassesAreLeftOutAndTheFileKept) {
    const auto data = SavedData::getSingleton();
    auto profile = PlayerDefinition::create();
    profile->items.clear();
    for (int i = 0; i < 3; ++i) profile->items.push_back(definitions::item::ItemDefinition::create());
    profile->items[0]->name = "first";
    profile->items[1]->deprecated = true;
    profile->items[2]->name = "third";
    data->profiles.push_back(profile);
    ASSERT_TRUE(data->save());
    const std::string plain = qor::json::JSON::encode(core::Dynamic(data));

    // Deprecated items go quietly; the order of the others stays.
    const auto fixed = nextRun();
    ASSERT_EQ(fixed->profiles.size(), 1u);
    ASSERT_EQ(fixed->profiles[0]->items.size(), 2u);
    EXPECT_EQ(fixed->profiles[0]->items[0]->name, "first");
    EXPECT_EQ(fixed->profiles[0]->items[1]->name, "third");
    EXPECT_FALSE(fs::exists(root / "save.dat.bad"));

    // A class this build does not know: a profile and an item of it decode to none.
    std::string unknown = plain;
    unknown.replace(unknown.rfind("definitions.item.ItemDefinition"), 31, "definitions.item.GoneItemKind");
    unknown.insert(unknown.find("[") + 1, R"({"name":"x","proto":"definitions.character.GoneKind"},)");
    put("save.dat", unknown);
    const auto repaired = nextRun();
    ASSERT_EQ(repaired->profiles.size(), 1u);
    ASSERT_EQ(repaired->profiles[0]->items.size(), 1u);
    EXPECT_EQ(repaired->profiles[0]->items[0]->name, "first");
    EXPECT_EQ(text("save.dat.bad"), unknown);
}
