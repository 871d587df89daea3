// What no save may lose, case by case: a save.dat moved away with the save before it left, a
// second copy of the game on the same folder, a save before it that cannot be read in a later
// run, a save whose last step fails, a file too large or with bytes after its saved game;
// and the saved games that cannot be played, listed at every start.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/SavedData.h"
#include "definitions/character/PlayerDefinition.h"
#include "platform/DiskSteps.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "support/ChildProcess.h"
#include "support/OrdinaryUser.h"

using base::SavedData;
namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kOverTheCap = base::SaveFolder::MOST_BYTES + 1;

class SaveFolderTest : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("vellumar-folder-" + std::to_string(getpid()));
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
        platform::Files::setSaveDir(root.string());
        SavedData::available = true;
    }
    void TearDown() override {
        platform::Files::reset();
        fs::remove_all(root);
    }
    std::string text(const std::string& name) const {
        std::ifstream in(root / name, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // What the next run plays (the program ends and starts again: the folder let go).
    static std::shared_ptr<SavedData> nextRun() {
        SavedData::reset();
        SavedData::available = true;
        return SavedData::getSingleton();
    }
    static void add(SavedData& data, const std::string& name) {
        data.profiles.push_back(definitions::character::PlayerDefinition::create());
        data.profiles.back()->name = name;
    }
    static std::vector<std::string> namesOf(const SavedData& data) {
        std::vector<std::string> names;
        for (const auto& profile : data.profiles) names.push_back(profile->name);
        return names;
    }
    // Two generations by the game's own saves: the save before with Ada, the file with Ada
    // and Bren.
    void saveTwoGenerations() {
        auto data = nextRun();
        add(*data, "Ada");
        ASSERT_TRUE(data->save());
        data = nextRun();
        add(*data, "Bren");
        ASSERT_TRUE(data->save());
    }
    std::vector<std::string> listedPaths(const SavedData& data) const {
        std::vector<std::string> paths;
        for (const auto& file : data.unplayable) paths.push_back(file.path);
        return paths;
    }
};

}  // namespace

TEST_F(SaveFolderTest, AMissingFileGivesWayToTheSaveBeforeItAndThePlayerIsTold) {
    saveTwoGenerations();
    fs::rename(root / "save.dat", root / "moved-away.dat");
    auto data = nextRun();
    EXPECT_EQ(namesOf(*data), std::vector<std::string>{"Ada"});
    EXPECT_EQ(data->readProblemHeading, "Saved Game Missing");
    EXPECT_EQ(data->readProblem, "Your saved game " + (root / "save.dat").string() +
                                     " is missing. The captains of the save before it, " +
                                     (root / "save.dat.bak").string() + ", were loaded.");
    // Two saves on, Ada is still there: the save before was played, not passed over.
    add(*data, "Cora");
    ASSERT_TRUE(data->save());
    ASSERT_TRUE(data->save());
    EXPECT_EQ(namesOf(*nextRun()), (std::vector<std::string>{"Ada", "Cora"}));
    EXPECT_EQ(nextRun()->readProblem, "");
}

TEST_F(SaveFolderTest, ASecondCopyIsToldAtOnceAndSavesNothing) {
    saveTwoGenerations();
    const auto first = nextRun();
    const std::string file = text("save.dat"), previous = text("save.dat.bak");
    const bool ran = support::ChildProcess::run([] { return true; }, [&] {
        // Another program: nothing of the first one's memory, its hold of the folder included.
        const auto second = nextRun();
        EXPECT_NE(second->inUse.find("Another copy of the game (process " + std::to_string(getppid()) +
                                     ") is using your saved games in " + root.string()),
                  std::string::npos)
            << second->inUse;
        EXPECT_EQ(namesOf(*second), (std::vector<std::string>{"Ada", "Bren"})) << "its captains are shown";
        add(*second, "Dov");
        EXPECT_FALSE(second->save());
        EXPECT_NE(second->saveProblem.find("another copy of the game was using your saved games"), std::string::npos);
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(text("save.dat"), file);
    EXPECT_EQ(text("save.dat.bak"), previous);
    add(*first, "Eli");
    EXPECT_TRUE(first->save()) << first->saveProblem;
}

TEST_F(SaveFolderTest, AFolderHeldByACopyThatIsKilledIsFreeAgain) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // Another copy, which holds the folder until it is killed.
        platform::FolderLock::release();
        const char held = platform::FolderLock::take().state == platform::FolderLock::State::Held ? 'y' : 'n';
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    const auto refused = nextRun();
    EXPECT_NE(refused->inUse.find("(process " + std::to_string(other) + ")"), std::string::npos) << refused->inUse;
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(text("vellumar.lock"), std::to_string(other) + "\n") << "the killed copy's lock file is left";
    const auto data = nextRun();
    EXPECT_EQ(data->inUse, "");
    add(*data, "Ada");
    EXPECT_TRUE(data->save()) << data->saveProblem;
}

// A save before that cannot be read is not written over, in the run that found it nor in any
// later one. Run as an ordinary user: root reads a file of mode 000.
TEST_F(SaveFolderTest, ASaveBeforeThatCannotBeReadOutlivesEveryLaterRun) {
    saveTwoGenerations();
    SavedData::reset();  // the game ends
    std::ofstream(root / "save.dat") << "jsnc/damaged";
    fs::permissions(root / "save.dat.bak", fs::perms::none);
    const std::string unreadable = text("save.dat.bak");
    support::OrdinaryUser::own(root.string());
    const bool ran = support::OrdinaryUser::run([&] {
        for (int run = 0; run < 3; ++run) {
            auto data = nextRun();
            add(*data, "Run " + std::to_string(run));
            for (int save = 0; save < 2; ++save) EXPECT_TRUE(data->save()) << data->saveProblem;
        }
    });
    if (!ran) GTEST_SKIP() << "no ordinary user to run as: a file of mode 000 cannot be shown unreadable to root";
    // Moved aside, as it was, by the first run, which did not come from it.
    fs::permissions(root / "save.dat.bak.bad", fs::perms::owner_read);
    EXPECT_EQ(text("save.dat.bak.bad"), unreadable);
    EXPECT_EQ(text("save.dat.bad"), "jsnc/damaged");
    EXPECT_EQ(namesOf(*nextRun()), (std::vector<std::string>{"Run 0", "Run 1", "Run 2"}));
}

TEST_F(SaveFolderTest, ASaveThatFailsAtAnyStepLeavesBothGenerationsAsTheyWere) {
    saveTwoGenerations();
    const std::string file = text("save.dat"), previous = text("save.dat.bak");
    auto data = nextRun();
    add(*data, "Cora");
    // Each step of the save in turn fails, as a read-only mount fails the last rename.
    for (int failing = 1;; ++failing) {
        int step = 0;
        platform::DiskSteps::setFault([&](platform::DiskSteps::Step, std::string_view) {
            return ++step == failing ? EBUSY : 0;
        });
        const bool told = data->save();
        platform::DiskSteps::setFault(nullptr);
        if (step < failing) break;  // every step ran: the save is whole
        SCOPED_TRACE("step " + std::to_string(failing) + " failed");
        if (told) {
            EXPECT_EQ(namesOf(*nextRun()), (std::vector<std::string>{"Ada", "Bren", "Cora"}));
            break;
        }
        EXPECT_EQ(text("save.dat"), file);
        EXPECT_EQ(text("save.dat.bak"), previous);
    }
}

TEST_F(SaveFolderTest, AFileTooLargeOrWithBytesAfterItsSaveIsDamaged) {
    struct Case {
        const char* what;
        std::uintmax_t size;  // the file grown to this size with zeros (sparse: no time to write)
    } cases[] = {{"bytes after the saved game", 0}, {"over the size any saved game has", kOverTheCap}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(root);
        saveTwoGenerations();
        const std::string good = text("save.dat");
        if (c.size) fs::resize_file(root / "save.dat", c.size);
        else std::ofstream(root / "save.dat", std::ios::app) << std::string(16, '\0');
        const auto data = nextRun();
        EXPECT_EQ(namesOf(*data), std::vector<std::string>{"Ada"}) << "the save before it";
        EXPECT_EQ(data->readProblemHeading, "Saved Game Damaged");
        EXPECT_EQ(fs::file_size(root / "save.dat.bad"), c.size ? c.size : good.size() + 16) << "kept whole";
        EXPECT_FALSE(fs::exists(root / "save.dat"));
        EXPECT_EQ(listedPaths(*data), std::vector<std::string>{(root / "save.dat.bad").string()});
    }
}

TEST_F(SaveFolderTest, EveryStartListsTheSavedGamesItCannotPlay) {
    saveTwoGenerations();
    std::ofstream(root / "save.dat") << "json/[1,2]";
    auto data = nextRun();
    ASSERT_TRUE(data->save());
    data = nextRun();
    EXPECT_EQ(data->readProblem, "") << "nothing new to tell";
    ASSERT_EQ(data->unplayable.size(), 1u) << "but the kept file is still listed";
    EXPECT_EQ(data->unplayable[0].path, (root / "save.dat.bad").string());
    EXPECT_EQ(data->unplayable[0].why, "is damaged: it holds no saved captains");

    fs::remove(root / "save.dat");
    fs::create_directory(root / "save.dat");
    fs::remove(root / "save.dat.bak");
    data = nextRun();
    EXPECT_EQ(listedPaths(*data),
              (std::vector<std::string>{(root / "save.dat").string(), (root / "save.dat.bad").string()}));
    EXPECT_EQ(data->unplayable[0].why, "cannot be read: Is a directory");
    fs::remove(root / "save.dat");
    fs::remove(root / "save.dat.bad");
    EXPECT_TRUE(nextRun()->unplayable.empty()) << "moved away, they are no longer listed";
}
