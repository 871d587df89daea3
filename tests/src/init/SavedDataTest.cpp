// The saved options and profiles: when "save.dat" is read, what a read and a write keep, and
// that no damaged or failed file costs the player the profiles.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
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
#include "qor/tools/Base64.h"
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

TEST_F(SavedProfiles, EveryEnvelopeOfSavedDataReads) {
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
    };
    for (const Case& c : cases) {
        put("save.dat", c.text);
        const auto data = nextRun();
        ASSERT_TRUE(data) << c.what;
        EXPECT_EQ(data->musicVolume, c.musicVolume) << c.what;
        EXPECT_EQ(data->readProblem, "") << c.what;
        EXPECT_EQ(text("save.dat"), c.text) << c.what;
        EXPECT_FALSE(fs::exists(root / "save.dat.bad")) << c.what;
    }
    EXPECT_EQ(SavedData::decode("{\"proto\":\"init.SavedData\"}").isNull(), true);
    EXPECT_TRUE(SavedData::decode("json/{\"proto\":\"init.SavedData\"}").as<SavedData>());
}

TEST_F(SavedProfiles, EachDamageIsKeptUnderANewNameAndTheSameDamageOnce) {
    SavedData::available = true;
    put("save.dat", "{\"profiles\":[{\"name\":");
    EXPECT_NE(nextRun()->readProblem.find((root / "save.dat.bad").string()), std::string::npos);
    nextRun();  // no save since: the copy made then serves
    EXPECT_FALSE(fs::exists(root / "save.dat.bad.2"));
    put("save.dat", "json/[1,2]");
    const auto data = nextRun();
    EXPECT_NE(data->readProblem.find((root / "save.dat.bad.2").string()), std::string::npos) << data->readProblem;
    EXPECT_EQ(text("save.dat.bad"), "{\"profiles\":[{\"name\":");
    EXPECT_EQ(text("save.dat.bad.2"), "json/[1,2]");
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

TEST_F(SavedProfiles, AFolderThatCannotBeWrittenIsNamedWithTheSystemsReason) {
    SavedData::available = true;
    const auto data = SavedData::getSingleton();
    // Root may write anywhere, but no one can make a folder inside a plain file.
    std::ofstream(root / "plain") << "a file";
    const fs::path folder = root / "plain" / "saves";
    platform::Files::setSaveDir(folder.string());
    EXPECT_FALSE(data->save());
    EXPECT_EQ(data->saveProblem, "The game could not be saved in " + folder.string() + ": Not a directory.");

    platform::Files::setSaveDir(root.string());
    EXPECT_TRUE(data->save());
    EXPECT_EQ(data->saveProblem, "");
}

TEST_F(SavedProfiles, TemporaryFilesOfWritersThatAreGoneAreRemoved) {
    // A child that has ended stands for a writer killed before its rename.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    for (const std::string& name : {"save.dat.tmp" + std::to_string(gone), "save.dat.tmp" + std::to_string(getpid()),
                                    "save.dat.tmp" + std::to_string(getppid()), std::string("save.dat.tmpx1"),
                                    std::string("notes.tmp")})
        put(name, "partial");
    EXPECT_EQ(platform::Files::removeStaleTemporaries(), 2);
    EXPECT_FALSE(fs::exists(root / ("save.dat.tmp" + std::to_string(gone))));
    EXPECT_FALSE(fs::exists(root / ("save.dat.tmp" + std::to_string(getpid())))) << "a namesake of an earlier run";
    EXPECT_TRUE(fs::exists(root / ("save.dat.tmp" + std::to_string(getppid())))) << "a running writer's";
    EXPECT_TRUE(fs::exists(root / "save.dat.tmpx1"));
    EXPECT_TRUE(fs::exists(root / "notes.tmp"));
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

namespace {

std::string damaged(std::string save, const std::string& how) {
    if (how == "cut in half") return save.substr(0, save.size() / 2);
    // The "=" that pads the last group carries nothing: the last one that does is cut.
    if (how == "last byte cut") return save.substr(0, save.find_last_not_of('='));
    if (how == "one bit flipped") {
        save[save.size() / 2] = static_cast<char>(save[save.size() / 2] ^ 0x04);
        return save;
    }
    if (how == "one letter changed") {
        char& c = save[save.size() / 3];
        c = c == 'A' ? 'B' : 'A';
        return save;
    }
    if (how == "empty") return "";
    if (how == "zeros") return std::string(save.size(), '\0');
    if (how == "random bytes") {
        std::mt19937 random(31);
        for (char& c : save) c = static_cast<char>(random());
        return save;
    }
    if (how == "another class") return R"(json/{"profiles":[],"proto":"base.Quotes"})";
    return "json/[1,2]";
}

std::string unpacked(const std::string& save) {
    return save.starts_with("jsnc/") ? qor::tools::Base64::decompress(std::string_view(save).substr(5)) : save;
}

const char* const kDamages[] = {"cut in half", "last byte cut", "one bit flipped", "one letter changed", "empty",
                                "zeros",       "random bytes",  "another class",   "not an object"};

}  // namespace

// Whatever happens to "save.dat", a read and the next save lose no captain that a good file
// still holds: the damaged file is kept aside, the player is told, and the save before it is
// played when there is one.
TEST_F(RealSavedProfiles, NoDamageCostsACaptain) {
    for (const char* how : kDamages) {
        SCOPED_TRACE(how);
        fs::remove_all(root);
        fs::create_directories(root);
        auto data = nextRun();
        for (const char* name : {"Ada Quill", "Bren Sato"}) {
            data->profiles.push_back(PlayerDefinition::create());
            data->profiles.back()->name = name;
        }
        ASSERT_TRUE(data->save());
        data = nextRun();  // the file is now known good: the next save keeps it as the previous one
        data->profiles.pop_back();
        ASSERT_TRUE(data->save());
        ASSERT_TRUE(fs::exists(root / "save.dat.bak"));
        const std::string good = text("save.dat");
        const std::string bad = damaged(good, how);
        put("save.dat", bad);

        data = nextRun();
        if (data->readProblem.empty()) {
            // Some damage leaves what the file holds as it was: a cut of the packing's last
            // bits, which the unpacking does not need for every length, or, about once in a
            // hundred saves, a flipped bit that changes how the packing spells the text but not
            // the text. Such a file unpacks to the very text that was saved.
            EXPECT_TRUE(std::string(how) == "last byte cut" || std::string(how) == "one bit flipped");
            EXPECT_EQ(unpacked(bad), unpacked(good));
            ASSERT_EQ(data->profiles.size(), 1u);
            EXPECT_EQ(data->profiles[0]->name, "Ada Quill");
            continue;
        }
        ASSERT_EQ(data->profiles.size(), 2u) << "the save before it";
        EXPECT_EQ(data->profiles[1]->name, "Bren Sato");
        EXPECT_EQ(text("save.dat.bad"), bad);
        EXPECT_NE(data->readProblem.find("A copy of it was kept as " + (root / "save.dat.bad").string()),
                  std::string::npos)
            << data->readProblem;
        EXPECT_NE(data->readProblem.find("The captains of the save before it were loaded."), std::string::npos);

        ASSERT_TRUE(data->save());
        EXPECT_EQ(nextRun()->profiles.size(), 2u);
        EXPECT_EQ(text("save.dat.bad"), bad) << "the copy outlives the save";
    }
}

TEST_F(RealSavedProfiles, WithoutAnEarlierSaveTheDamagedFileIsStillKept) {
    const auto data = SavedData::getSingleton();
    data->profiles.push_back(PlayerDefinition::create());
    ASSERT_TRUE(data->save());
    const std::string bad = damaged(text("save.dat"), "cut in half");
    put("save.dat", bad);

    const auto fresh = nextRun();
    EXPECT_TRUE(fresh->profiles.empty());
    EXPECT_NE(fresh->readProblem.find("There is no earlier save, so the list starts empty."), std::string::npos);
    ASSERT_TRUE(fresh->save());
    EXPECT_EQ(text("save.dat.bad"), bad);
    EXPECT_FALSE(fs::exists(root / "save.dat.bak")) << "a damaged file is never kept as the previous save";

    // An empty file holds no captains to lose: it reads as none at once.
    put("save.dat", "");
    const auto empty = nextRun();
    EXPECT_TRUE(empty->profiles.empty());
    EXPECT_NE(empty->readProblem.find("the file is empty"), std::string::npos);
}
