#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/SharedObject.h"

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
