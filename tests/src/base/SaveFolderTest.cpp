// What no save may lose, case by case: a save.dat moved away with the save before it left, a
// second copy of the game on the same folder, a save before it that cannot be read in a later
// run, a save whose last step fails, a file too large or with bytes after its saved game, a
// folder that cannot be locked, a file changed by another program while the game runs; and
// the saved games that cannot be played, listed at every start.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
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

// What follows the saved game: blanks an editor adds are no damage; other bytes are kept
// aside with the file, and what comes before them is played; a file over the size of any
// saved game is not read, and the save before it is played.
TEST_F(SaveFolderTest, WhatFollowsTheSavedGameDecidesWhatIsPlayedAndKept) {
    struct Case {
        const char* what;
        std::string after;     // appended to the file
        std::uintmax_t size;   // or the file grown to this size with zeros (sparse: no time to write)
        std::vector<std::string> played;
        const char* heading;
    } cases[] = {
        {"a line end", "\n", 0, {"Ada", "Bren"}, ""},
        {"blanks and line ends", " \r\n\t \n", 0, {"Ada", "Bren"}, ""},
        {"zeros", std::string(16, '\0'), 0, {"Ada", "Bren"}, "Saved Game Damaged"},
        {"a line end and a stray letter", "\n!", 0, {"Ada", "Bren"}, "Saved Game Damaged"},
        {"over the size any saved game has", "", kOverTheCap, {"Ada"}, "Saved Game Damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(root);
        saveTwoGenerations();
        if (c.size) fs::resize_file(root / "save.dat", c.size);
        else std::ofstream(root / "save.dat", std::ios::app) << c.after;
        const std::string changed = c.size ? "" : text("save.dat");
        const auto data = nextRun();
        EXPECT_EQ(namesOf(*data), c.played);
        EXPECT_EQ(data->readProblemHeading, c.heading);
        const bool kept = *c.heading != '\0';
        EXPECT_EQ(fs::exists(root / "save.dat"), !kept);
        if (!kept) continue;
        EXPECT_EQ(listedPaths(*data), std::vector<std::string>{(root / "save.dat.bad").string()});
        if (c.size) EXPECT_EQ(fs::file_size(root / "save.dat.bad"), c.size) << "kept whole";
        else EXPECT_EQ(text("save.dat.bad"), changed) << "kept whole";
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

namespace {

using platform::DiskSteps;

// Every lock fails with `error` for the paths `applies` picks (all of them by default).
void locksFail(int error, std::function<bool(std::string_view)> applies = nullptr) {
    DiskSteps::setFault([error, applies](DiskSteps::Step step, std::string_view path) {
        return step == DiskSteps::Step::Lock && (!applies || applies(path)) ? error : 0;
    });
}

}  // namespace

// However the lock fails (a file system that takes none, a lock file that cannot be opened),
// the run saves. Where nothing can be locked it says so once, at the start, naming the lock
// file; where the folder itself is locked, a second copy is still refused. Run as an ordinary
// user: root opens root's lock file whatever its mode.
TEST_F(SaveFolderTest, ALockThatCannotBeTakenNeverStopsSaving) {
    enum class LockFile { Plain, RootOnly, Folder, DanglingLink };
    struct Case {
        const char* what;
        int lockError;  // every lock fails with it; 0: locks work
        LockFile file;
        const char* told;  // in the start's notice; "" for none
    } cases[] = {
        {"no locks available", ENOLCK, LockFile::Plain, "the file system cannot lock vellumar.lock (No locks available)"},
        {"locks not supported", EOPNOTSUPP, LockFile::Plain,
         "the file system cannot lock vellumar.lock (Operation not supported)"},
        {"locks refused", EINVAL, LockFile::Plain, "the file system cannot lock vellumar.lock (Invalid argument)"},
        {"root's lock file, after a run with sudo", 0, LockFile::RootOnly, ""},
        {"a folder named vellumar.lock", 0, LockFile::Folder, ""},
        {"a link to nothing named vellumar.lock", 0, LockFile::DanglingLink, ""},
        {"root's lock file where nothing locks", ENOLCK, LockFile::RootOnly,
         "vellumar.lock cannot be opened (Permission denied) and the folder cannot be locked (No locks available)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(root);
        saveTwoGenerations();
        SavedData::reset();
        const fs::path lockFile = root / "vellumar.lock";
        fs::remove(lockFile);
        support::OrdinaryUser::own(root.string());
        if (c.file == LockFile::RootOnly) {
            // Root's, of mode 0600 (run as anyone else, his own of mode 0: closed to the game all the same).
            std::ofstream(lockFile) << "1\n";
            fs::permissions(lockFile, ::geteuid() == 0 ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
        }
        if (c.file == LockFile::Folder) fs::create_directory(lockFile);
        if (c.file == LockFile::DanglingLink) fs::create_symlink(root / "gone" / "vellumar.lock", lockFile);
        const bool ran = support::OrdinaryUser::run([&] {
            locksFail(c.lockError);
            auto data = nextRun();
            EXPECT_EQ(data->inUse, "");
            if (*c.told) {
                EXPECT_NE(data->unlocked.find(c.told), std::string::npos) << data->unlocked;
                EXPECT_NE(data->unlocked.find("saves all the same, without the lock"), std::string::npos);
            } else {
                EXPECT_EQ(data->unlocked, "");
            }
            add(*data, "Cora");
            EXPECT_TRUE(data->save()) << data->saveProblem;
            EXPECT_EQ(data->saveNote, "") << "told once, at the start";
            if (c.lockError) return;
            const bool refused = support::ChildProcess::run([] { return true; }, [&] {
                const auto second = nextRun();
                EXPECT_NE(second->inUse, "") << "the folder's lock guards it";
                EXPECT_FALSE(second->save());
            });
            EXPECT_TRUE(refused);
        });
        if (!ran) GTEST_SKIP() << "no ordinary user to run as: root opens any lock file";
        EXPECT_EQ(namesOf(*nextRun()), (std::vector<std::string>{"Ada", "Bren", "Cora"}));
    }
}

// A folder that cannot be made is told with why it could not be made, not that it is missing.
// Run as an ordinary user: root makes a folder anywhere.
TEST_F(SaveFolderTest, AFolderThatCannotBeMadeIsToldWithTheFirstReason) {
    const fs::path closed = root / "closed";
    fs::create_directory(closed);
    support::OrdinaryUser::own(root.string());
    fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);
    const bool ran = support::OrdinaryUser::run([&] {
        platform::Files::setSaveDir((closed / "saves").string());
        const auto data = nextRun();
        add(*data, "Ada");
        EXPECT_FALSE(data->save());
        EXPECT_EQ(data->saveProblem,
                  "The game could not be saved in " + (closed / "saves").string() + ": Permission denied.");
    });
    fs::permissions(closed, fs::perms::owner_all);
    if (!ran) GTEST_SKIP() << "no ordinary user to run as: root makes a folder anywhere";
}

// The lock file removed while the game runs: a second copy started then is still refused
// (the folder itself is locked), and where only files lock, the first copy looks before each
// save and finds the second holding the new lock file.
TEST_F(SaveFolderTest, TheGuardAgainstASecondCopyHoldsWhenTheLockFileIsRemoved) {
    struct Case {
        const char* what;
        bool foldersLock;
    } cases[] = {{"folders lock", true}, {"only files lock", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(root);
        saveTwoGenerations();
        const std::string folder = root.string();
        if (!c.foldersLock) locksFail(ENOLCK, [folder](std::string_view path) { return path == folder; });
        auto first = nextRun();
        ASSERT_EQ(first->unlocked, "");
        fs::remove(root / "vellumar.lock");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t second = ::fork();
        ASSERT_GE(second, 0);
        if (second == 0) {
            // Another copy, which plays on until it is killed.
            const auto data = nextRun();
            add(*data, "Dov");
            const char saved = data->inUse.empty() && data->save() ? 'y' : 'n';
            [[maybe_unused]] const ssize_t told = ::write(ready[1], &saved, 1);
            ::pause();
            ::_exit(0);
        }
        char saved = 0;
        ASSERT_EQ(::read(ready[0], &saved, 1), 1);
        add(*first, "Eli");
        const bool firstSaved = first->save();
        ::kill(second, SIGKILL);
        ::waitpid(second, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        if (c.foldersLock) {
            EXPECT_EQ(saved, 'n') << "the second copy is refused";
            EXPECT_TRUE(firstSaved) << first->saveProblem;
        } else {
            EXPECT_EQ(saved, 'y');
            EXPECT_FALSE(firstSaved);
            EXPECT_EQ(first->saveProblem,
                      "The game was not saved: another copy of the game is using your saved games in " + folder + ".");
        }
        DiskSteps::setFault(nullptr);
        const auto names = namesOf(*nextRun());
        EXPECT_EQ(std::count(names.begin(), names.end(), c.foldersLock ? "Eli" : "Dov"), 1) << "the one that saved";
    }
}

namespace {

// A save of the captain alone that another program writes over the file in place, of the
// file's size, and gives the file's time back.
void rewriteInPlace(const fs::path& file, const std::string& captain) {
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    std::string text = R"(json/{"profiles":[{"name":")" + captain +
                       R"(","proto":"definitions.character.PlayerDefinition"}],"proto":"init.SavedData"})";
    ASSERT_LE(text.size(), static_cast<std::size_t>(st.st_size));
    text.insert(text.size() - 1, static_cast<std::size_t>(st.st_size) - text.size(), ' ');
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).write(text.data(), static_cast<long>(text.size()));
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

}  // namespace

// What a save may write over is known by the bytes the run last read or wrote there: a new
// time alone changes nothing, and another save of the same size and time is kept aside.
TEST_F(SaveFolderTest, AChangeOfTheFileIsKnownByWhatItHolds) {
    struct Case {
        const char* what;
        bool rewritten;
    } cases[] = {{"touched", false}, {"rewritten in place, the same size, its time put back", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(root);
        saveTwoGenerations();
        auto data = nextRun();
        add(*data, "Cora");
        ASSERT_TRUE(data->save());
        const std::string before = text("save.dat");
        if (c.rewritten) {
            rewriteInPlace(root / "save.dat", "Zed");
        } else {
            const timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
            ASSERT_EQ(::utimensat(AT_FDCWD, (root / "save.dat").c_str(), times, 0), 0);
        }
        const std::string changed = text("save.dat");
        ASSERT_TRUE(data->save()) << data->saveProblem;
        EXPECT_EQ(fs::exists(root / "save.dat.bad"), c.rewritten);
        if (c.rewritten) {
            EXPECT_EQ(text("save.dat.bad"), changed) << "the other program's save is kept aside";
            EXPECT_EQ(data->saveNote, "Your saved game " + (root / "save.dat").string() +
                                          " was changed by something other than this game while it ran; what it held "
                                          "was kept as " + (root / "save.dat.bad").string() +
                                          ", where no save writes over it.");
        } else {
            EXPECT_EQ(text("save.dat.bak"), before) << "the touched file is the save before, as any other";
            EXPECT_EQ(data->saveNote, "");
        }
        ASSERT_TRUE(data->save());
        EXPECT_EQ(namesOf(*nextRun()), (std::vector<std::string>{"Ada", "Bren", "Cora"}));
    }
}

namespace {

double processorSeconds() {
    rusage used {};
    ::getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

}  // namespace

// A kept file is judged once while it stands as it was: a large one would cost every start
// the time and memory of decoding it. Changed, it is judged again.
TEST_F(SaveFolderTest, AKeptFileIsNotDecodedAtEveryStart) {
    // Packed text that unpacks to nothing: every letter of it is decoded before that shows.
    std::ofstream(root / "save.dat.bad") << "jsnc/" << std::string(std::size_t{16} << 20, 'A');
    const std::string why = "is damaged: its packed text is cut short or holds bytes that do not belong";
    const double start = processorSeconds();
    EXPECT_EQ(nextRun()->unplayable[0].why, why);
    const double judged = processorSeconds();
    EXPECT_EQ(nextRun()->unplayable[0].why, why);
    const double listed = processorSeconds();
    EXPECT_LT(listed - judged, (judged - start) / 4) << "judged in " << judged - start << " s, listed in "
                                                      << listed - judged << " s";
    std::ofstream(root / "save.dat.bad") << "json/[1,2]";
    EXPECT_EQ(nextRun()->unplayable[0].why, "is damaged: it holds no saved captains");
}
