#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/DiskSteps.h"
#include "platform/Files.h"
#include "platform/SharedObject.h"
#include "support/OrdinaryUser.h"

namespace fs = std::filesystem;
using platform::Files;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vellumar-files-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        Files::setDataDir((root_ / "data").string());
        Files::setSaveDir((root_ / "save").string());
    }
    void TearDown() override {
        Files::reset();
        fs::remove_all(root_);
    }
    void put(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    fs::path root_;
};

}  // namespace

TEST_F(FilesTest, ReadsContentAndWrittenFilesByName) {
    put(root_ / "data/items.dat", "[a]");
    put(root_ / "data/icon.bmp", "BM");
    EXPECT_EQ(Files::readText("items.dat").value(), "[a]");
    EXPECT_EQ(Files::readText("data/icon.bmp").value(), "BM");  // named from the game's root
    EXPECT_FALSE(Files::readFile("missing.dat").has_value());
    ASSERT_TRUE(Files::writeText("save.dat", "json/{}"));
    EXPECT_EQ(Files::readText("save.dat").value(), "json/{}");  // the save folder is read first
}

// Something in the save folder that cannot be read is not taken for no file: the read says
// where and why, and does not go on to a file of the same name in the data folder. Run as an
// ordinary user: root reads a file of mode 000.
TEST_F(FilesTest, AFileThatCannotBeReadIsNotTakenForNone) {
    const fs::path save = root_ / "save" / "save.dat";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string reason;
    } cases[] = {
        {"a folder", [&] { fs::create_directories(save); }, "Is a directory"},
        {"a link to nothing", [&] { fs::create_symlink(root_ / "gone.dat", save); },
         "it links to " + (root_ / "gone.dat").string() + ", which is missing (No such file or directory)"},
        {"a pipe, which must not hold the read up", [&] { ::mkfifo(save.c_str(), 0644); }, "Not a plain file"},
        {"mode 000",
         [&] {
             put(save, "json/{}");
             fs::permissions(save, fs::perms::none);
         },
         "Permission denied"},
    };
    put(root_ / "data" / "save.dat", "content of the same name");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root_ / "save");
        fs::create_directories(root_ / "save");
        c.make();
        support::OrdinaryUser::own(root_.string());
        const bool ran = support::OrdinaryUser::run([&] {
            const Files::Reading reading = Files::readSaved("save.dat");
            EXPECT_FALSE(reading.absent());
            EXPECT_FALSE(reading.bytes.has_value());
            EXPECT_EQ(reading.path, save.string());
            EXPECT_EQ(reading.reason, c.reason);
            EXPECT_FALSE(Files::readFile("save.dat").has_value()) << "not the data folder's";
            EXPECT_EQ(Files::lastError(), "cannot read " + save.string() + ": " + c.reason);
        });
        if (!ran) GTEST_SKIP() << "no ordinary user to run as: a file of mode 000 cannot be shown unreadable to root";
    }
    fs::remove_all(root_ / "save");
    EXPECT_TRUE(Files::readSaved("save.dat").absent());
    EXPECT_EQ(Files::readText("save.dat").value(), "content of the same name") << "none in the save folder";
}

TEST_F(FilesTest, FailedWriteLeavesThePreviousFileWhole) {
    ASSERT_TRUE(Files::writeText("save.dat", "the old profile"));
    // A directory where the temporary file must go makes the write fail before the rename.
    fs::create_directories(root_ / "save" / ("save.dat.tmp" + std::to_string(getpid())));
    EXPECT_FALSE(Files::writeText("save.dat", "the new profile"));
    EXPECT_FALSE(Files::lastError().empty());
    EXPECT_EQ(Files::readText("save.dat").value(), "the old profile");
}

TEST_F(FilesTest, SharedObjectKeepsTextValuesBetweenRuns) {
    auto so = platform::SharedObject::getLocal("vellumar");
    so->data["key"] = "va\"lue\n";
    so->data["split_a"] = "true";
    ASSERT_TRUE(so->flush());
    auto again = platform::SharedObject::getLocal("vellumar");
    EXPECT_EQ(again->data, so->data);

    put(root_ / "save/broken.shared.json", "{\"a\":");
    auto broken = platform::SharedObject::getLocal("broken");
    EXPECT_TRUE(broken->data.empty());
    EXPECT_FALSE(broken->loadError().empty());
}

// What is kept aside is moved under the first free name, so nothing later writes over it;
// a file that cannot be moved (one mounted in place) is copied, when it is small enough.
TEST_F(FilesTest, AFileKeptAsideIsMovedUnderAFreeNameOrElseCopied) {
    const fs::path save = root_ / "save";
    for (const char* text : {"first", "second"}) {
        put(save / "save.dat", text);
        const Files::Kept kept = Files::keepAside("save.dat", "save.dat.bad", 100);
        EXPECT_TRUE(kept.moved);
        EXPECT_FALSE(fs::exists(save / "save.dat"));
    }
    EXPECT_EQ(Files::readText("save.dat.bad").value(), "first");
    EXPECT_EQ(Files::readText("save.dat.bad.2").value(), "second");

    put(save / "save.dat", "third");
    platform::DiskSteps::setFault([](platform::DiskSteps::Step step, std::string_view) {
        return step == platform::DiskSteps::Step::Rename ? EBUSY : 0;
    });
    const Files::Kept copied = Files::keepAside("save.dat", "save.dat.bad", 100);
    EXPECT_EQ(copied.path, (save / "save.dat.bad.3").string());
    EXPECT_FALSE(copied.moved);
    EXPECT_EQ(Files::readText("save.dat").value(), "third") << "a copy leaves the file";
    EXPECT_EQ(Files::readText("save.dat.bad.3").value(), "third");

    const Files::Kept tooLarge = Files::keepAside("save.dat", "save.dat.bad", 2);
    EXPECT_EQ(tooLarge.path, "");
    EXPECT_EQ(Files::lastReason(), "Device or resource busy");
}

namespace {

// Sets an environment variable (or takes it away, for none) for the life of the object.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~EnvironmentValue() {
        if (was_) ::setenv(name_, was_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> was_;
};

std::string homeInPasswordDatabase() {
    const struct passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

}  // namespace

// Captains saved from one working folder are played from any other: the save folder never
// depends on where the game starts.
TEST_F(FilesTest, TheSaveFolderIsNeverRelative) {
    const std::string home = homeInPasswordDatabase();
    ASSERT_TRUE(home.starts_with("/"));
    struct Case {
        const char* xdg;
        const char* home;
        std::string folder;
    } cases[] = {
        {nullptr, nullptr, home + "/.local/share/vellumar"},
        {nullptr, "", home + "/.local/share/vellumar"},
        {nullptr, "relative/home", home + "/.local/share/vellumar"},
        {"relative/data", "/home/ada", "/home/ada/.local/share/vellumar"},
        {"", "/home/ada", "/home/ada/.local/share/vellumar"},
        {"/data/ada", "/home/ada", "/data/ada/vellumar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "XDG_DATA_HOME " << (c.xdg ? c.xdg : "unset") << ", HOME "
                                        << (c.home ? c.home : "unset"));
        const EnvironmentValue xdg("XDG_DATA_HOME", c.xdg), homeValue("HOME", c.home);
        Files::reset();
        EXPECT_EQ(Files::saveDir(), c.folder);
    }
    Files::setSaveDir("relative/saves");
    EXPECT_EQ(Files::saveDir(), (fs::current_path() / "relative/saves").string()) << "--save-dir, from where it started";
}
