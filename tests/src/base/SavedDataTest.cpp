// The saved options and profiles: when "save.dat" is read, what a read and a write keep, and
// that no damaged, unreadable or failed file costs the player the profiles.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "init/Main.h"
#include "base/SavedData.h"
#include "platform/Files.h"
#include "qor/Machine.h"
#include "qor/json/JSON.h"
#include "qor/templates/SavingIndicator.h"
#include "qor/tools/Base64.h"
#include "scenes/GameScene.h"
#include "src/support/RunningWorld.h"
#include "support/FullDisk.h"
#include "support/OrdinaryUser.h"

using definitions::character::PlayerDefinition;
using base::SavedData;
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

// Only the save's own temporary files go, and only those of writers that are gone: the
// folder may be one the player keeps his own files in.
TEST_F(SavedProfiles, TemporaryFilesOfSaveWritersThatAreGoneAreRemovedAndNothingElse) {
    // A child that has ended stands for a writer killed before its rename.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    const struct {
        std::string name;
        bool goes;
    } files[] = {
        {"save.dat.tmp" + dead, true},
        {"save.dat.bak.tmp" + dead, true},
        {"save.dat.tmp" + std::to_string(getpid()), true},  // a namesake of an earlier run
        {"save.dat.tmp" + std::to_string(getppid()), false},  // a running writer's
        {"save.dat.tmpx1", false},
        {"notes.tmp", false},
        {"notes.tmp123", false},
        {"report.tmp99999", false},
        {"report.tmp" + dead, false},
        {"save.dat.bad.tmp" + dead, false},
        {"old-save.dat.tmp" + dead, false},
    };
    for (const auto& file : files) put(file.name, "partial");
    EXPECT_EQ(SavedData::removeKilledWrites(), 3);
    for (const auto& file : files) EXPECT_EQ(fs::exists(root / file.name), !file.goes) << file.name;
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
        // An empty file holds nothing to keep; any other is kept whole.
        const std::string kept = bad.empty() ? "It holds nothing, and the next save replaces it."
                                             : "It was kept as " + (root / "save.dat.bad").string() + ".";
        EXPECT_EQ(fs::exists(root / "save.dat.bad"), !bad.empty());
        EXPECT_NE(data->readProblem.find(kept), std::string::npos) << data->readProblem;
        EXPECT_NE(data->readProblem.find("The captains of the save before it were loaded."), std::string::npos);

        ASSERT_TRUE(data->save());
        EXPECT_EQ(nextRun()->profiles.size(), 2u);
        if (!bad.empty()) {
            EXPECT_EQ(text("save.dat.bad"), bad) << "the copy outlives the save";
        }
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

namespace {

// What can be wrong with "save.dat" or "save.dat.bak" at start-up.
enum class Harm { None, Absent, Damaged, Mode000, DanglingLink, Folder };

const char* nameOf(Harm how) {
    static const char* const names[] = {"good", "absent", "damaged", "mode 000", "a dangling link", "a folder"};
    return names[static_cast<int>(how)];
}

// The files the save folder holds: name and bytes (a link or a folder holds none).
using FolderFiles = std::map<std::string, std::string>;

class HarmedSaves : public RealSavedProfiles {
protected:
    // Two generations through the game's own saves: "save.dat.bak" with Ada and Bren,
    // "save.dat" with Cora too; both with the window option off.
    void saveTwoGenerations() {
        auto data = nextRun();
        data->fullScreen = false;
        for (const char* name : {"Ada Quill", "Bren Sato"}) {
            data->profiles.push_back(PlayerDefinition::create());
            data->profiles.back()->name = name;
        }
        ASSERT_TRUE(data->save());
        data = nextRun();
        data->profiles.push_back(PlayerDefinition::create());
        data->profiles.back()->name = "Cora Vey";
        ASSERT_TRUE(data->save());
        ASSERT_TRUE(fs::exists(root / "save.dat.bak"));
    }
    void harm(const std::string& name, Harm how) const {
        const fs::path path = root / name;
        switch (how) {
            case Harm::None: break;
            case Harm::Absent: fs::remove(path); break;
            case Harm::Damaged: put(name, text(name).substr(0, text(name).size() / 2)); break;
            case Harm::Mode000: fs::permissions(path, fs::perms::none); break;
            case Harm::DanglingLink:
                fs::remove(path);
                fs::create_symlink(root / (name + ".gone"), path);
                break;
            case Harm::Folder:
                fs::remove(path);
                fs::create_directory(path);
                break;
        }
    }
    // What the system says when the file cannot be read.
    std::string reason(const std::string& name, Harm how) const {
        if (how == Harm::Mode000) return "Permission denied";
        if (how == Harm::Folder) return "Is a directory";
        return "it links to " + (root / (name + ".gone")).string() + ", which is missing (No such file or directory)";
    }
    // What the player is told of "save.dat", and of the save before it.
    std::string toldOfFile(Harm how) const {
        if (how == Harm::Damaged) return "It was kept as " + (root / "save.dat.bad").string() + ".";
        return "Your saved game " + (root / "save.dat").string() + " could not be read: " + reason("save.dat", how) + ".";
    }
    std::string toldOfPrevious(Harm how) const {
        switch (how) {
            case Harm::None: return "The captains of the save before it were loaded.";
            case Harm::Absent: return "There is no earlier save, so the list starts empty.";
            case Harm::Damaged: return "It was kept as " + (root / "save.dat.bak.bad").string() + ".";
            default:
                return "The save before it, " + (root / "save.dat.bak").string() +
                       ", could not be read either: " + reason("save.dat.bak", how) + ".";
        }
    }
    // Every plain file in the save folder with its bytes, a file of mode 000 made readable
    // first (its owner may not read it either).
    FolderFiles onDisk() const {
        FolderFiles files;
        for (const auto& entry : fs::directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.is_symlink()) continue;
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
            files[entry.path().filename().string()] = text(entry.path().filename().string());
        }
        return files;
    }
    // The captains a saved text holds, none when it does not read.
    static std::set<std::string> captainsIn(const std::string& saved) {
        std::set<std::string> names;
        try {
            if (const auto data = SavedData::decode(saved).as<SavedData>())
                for (const auto& profile : data->profiles)
                    if (profile) names.insert(profile->name);
        } catch (const std::exception&) {
            // A damaged text holds no captain that can be read.
        }
        return names;
    }
    // Nothing that was on disk is gone: every file is still there byte for byte, under its
    // own name or another, or every captain it held is in some file.
    static void nothingLost(const FolderFiles& before, const FolderFiles& after) {
        std::set<std::string> captains;
        for (const auto& [name, bytes] : after) captains.merge(captainsIn(bytes));
        for (const auto& [name, bytes] : before) {
            const bool whole = std::any_of(after.begin(), after.end(), [&](const auto& f) { return f.second == bytes; });
            const auto held = captainsIn(bytes);
            const bool everyCaptain = !held.empty() && std::includes(captains.begin(), captains.end(), held.begin(), held.end());
            EXPECT_TRUE(whole || everyCaptain) << name << " is gone";
        }
    }
};

std::vector<std::string> namesOf(const SavedData& data) {
    std::vector<std::string> names;
    for (const auto& profile : data.profiles) names.push_back(profile->name);
    return names;
}

}  // namespace

// "save.dat" there but unusable, or damaged, with the save before it good, absent, damaged or
// unusable: the start-up tells the player, plays the captains of the save before it when it
// can, and two saves later nothing that was on disk is gone. Run as an ordinary user: root
// reads a file of mode 000.
TEST_F(HarmedSaves, AFileThatCannotBeReadIsToldAndNeverSavedOver) {
    const std::vector<std::string> previous = {"Ada Quill", "Bren Sato"};
    struct Case {
        Harm file, backup;
        std::vector<std::string> comesBack;
    } cases[] = {
        {Harm::Mode000, Harm::None, previous},       {Harm::Mode000, Harm::Absent, {}},
        {Harm::DanglingLink, Harm::None, previous},  {Harm::DanglingLink, Harm::Absent, {}},
        {Harm::Folder, Harm::None, previous},        {Harm::Folder, Harm::Absent, {}},
        {Harm::Mode000, Harm::Damaged, {}},          {Harm::Damaged, Harm::Damaged, {}},
        {Harm::Damaged, Harm::Mode000, {}},          {Harm::Damaged, Harm::Folder, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "save.dat " << nameOf(c.file) << ", save.dat.bak " << nameOf(c.backup));
        fs::remove_all(root);
        fs::create_directories(root);
        saveTwoGenerations();
        harm("save.dat", c.file);
        harm("save.dat.bak", c.backup);
        const FolderFiles before = onDisk();
        harm("save.dat", c.file == Harm::Mode000 ? c.file : Harm::None);
        harm("save.dat.bak", c.backup == Harm::Mode000 ? c.backup : Harm::None);
        support::OrdinaryUser::own(root.string());

        const bool ran = support::OrdinaryUser::run([&] {
            // The start-up: the window's option, then the captains as the menu reads them.
            init::Main::fullScreen = true;
            EXPECT_EQ(init::Main::readFullScreenOption(), c.comesBack.empty());
            auto data = nextRun();
            EXPECT_EQ(namesOf(*data), c.comesBack);
            EXPECT_EQ(data->readProblemHeading, c.file == Harm::Damaged ? "Saved Game Damaged" : "Saved Game Unreadable");
            for (const std::string& part : {toldOfFile(c.file), toldOfPrevious(c.backup)})
                EXPECT_NE(data->readProblem.find(part), std::string::npos) << data->readProblem;

            // Play goes on: a new captain, and the saves of a landing and a take-off. Only a
            // file that was read, or kept aside, is written over.
            data->profiles.push_back(PlayerDefinition::create());
            data->profiles.back()->name = "Dov Rask";
            const std::string refused =
                c.file == Harm::Damaged ? ""
                                        : (root / "save.dat").string() + " cannot be read: " + reason("save.dat", c.file) + ";";
            for (int save = 0; save < 2; ++save) {
                EXPECT_EQ(data->save(), refused.empty());
                EXPECT_NE(data->saveProblem.find(refused), std::string::npos) << data->saveProblem;
            }
        });
        if (!ran) GTEST_SKIP() << "no ordinary user to run as: a file of mode 000 cannot be shown unreadable to root";
        nothingLost(before, onDisk());
        EXPECT_EQ(fs::is_symlink(root / "save.dat"), c.file == Harm::DanglingLink) << "a link is left as it is";
        EXPECT_EQ(fs::is_directory(root / "save.dat"), c.file == Harm::Folder);
        // A save before that could not be played is moved aside: what the run saved does not
        // come from it.
        EXPECT_EQ(fs::is_directory(root / "save.dat.bak.bad"), c.backup == Harm::Folder);
    }
}

// A file that could not be read is looked at again by the next save: gone, or readable and
// kept aside, it no longer stops the save.
TEST_F(HarmedSaves, AFileMendedWhileThePlayerPlaysIsKeptAsideByTheNextSave) {
    saveTwoGenerations();
    harm("save.dat", Harm::DanglingLink);
    auto data = nextRun();
    EXPECT_FALSE(data->save());
    fs::copy_file(root / "save.dat.bak", root / "save.dat.gone");  // the link's file is back
    EXPECT_TRUE(data->save()) << data->saveProblem;
    EXPECT_FALSE(fs::is_symlink(root / "save.dat"));
    EXPECT_EQ(text("save.dat.bad"), text("save.dat.bak")) << "what the link led to is kept";

    harm("save.dat", Harm::Folder);
    data = nextRun();
    EXPECT_FALSE(data->save());
    fs::remove(root / "save.dat");
    EXPECT_TRUE(data->save()) << data->saveProblem;
    EXPECT_EQ(namesOf(*nextRun()), (std::vector<std::string>{"Ada Quill", "Bren Sato"}));
}

// A save that fails for want of room keeps both generations as they were: the new text is
// written in full before the file becomes the previous one.
TEST_F(HarmedSaves, ASaveOnAFullDiskKeepsTheOlderGeneration) {
    const bool ran = support::FullDisk::run(root.string(), [&](support::FullDisk& disk) {
        saveTwoGenerations();
        const std::string older = text("save.dat.bak"), newer = text("save.dat");
        auto data = nextRun();
        data->profiles.push_back(PlayerDefinition::create());
        data->profiles.back()->name = "Dov Rask";
        disk.fill();
        EXPECT_FALSE(data->save());
        EXPECT_EQ(data->saveProblem, "The game could not be saved in " + root.string() + ": " + disk.reason() + ".");
        EXPECT_EQ(text("save.dat.bak"), older) << "the older generation";
        EXPECT_EQ(text("save.dat"), newer);

        disk.makeRoom();
        EXPECT_TRUE(data->save()) << data->saveProblem;
        EXPECT_EQ(text("save.dat.bak"), newer) << "the generations move on by one";
        EXPECT_EQ(namesOf(*nextRun()).size(), 4u);
    });
    if (!ran) GTEST_SKIP() << "no child process to fill a disk in";
}
