#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/Files.h"
#include "qor/resource/FilePackage.h"

namespace fs = std::filesystem;
using qor::resource::FilePackage;

namespace {

class FilePackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vellumar-filepackage-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "data" / "sub");
        platform::Files::setDataDir((root_ / "data").string());
        platform::Files::setSaveDir((root_ / "save").string());
    }
    void TearDown() override {
        platform::Files::reset();
        fs::remove_all(root_);
    }
    void put(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "data" / name, std::ios::binary) << text;
    }
    fs::path root_;
};

}  // namespace

TEST_F(FilePackageTest, ReadsLooseFilesWholeByName) {
    put("items.dat", "[Laser]\nprice=5\n");
    put("sub/quest.dat", std::string("a\0b", 3));
    put("empty.dat", "");

    auto bytes = FilePackage::getFile("items.dat");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->position(), 0u);
    EXPECT_EQ(bytes->toString(), "[Laser]\nprice=5\n");
    EXPECT_EQ(FilePackage::readFileAsString("sub/quest.dat"), std::string("a\0b", 3));

    EXPECT_EQ(FilePackage::getFile("missing.dat"), nullptr);
    EXPECT_EQ(FilePackage::readFileAsString("missing.dat"), "");
    EXPECT_EQ(FilePackage::readFileAsString("empty.dat"), "");
}
