// The content tools as tools/make-content runs them: a recipe drawn in shares side by side
// gives what one run draws, and every picture of a split recipe becomes a sheet of its own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Small pictures of three kinds, one an animation of three frames.
const char* const kRecipe =
    "# a test recipe\n"
    "dot.png       glow size=12 colour=#FF60C0 core=0.6\n"
    "s@ember.png   glow size=16 colour=#FFA040 core=0.5\n"
    "flash.png     explosion size=16 frames=3\n"
    "\n"
    "ring.png      glow size=10 colour=#60FFC0 core=0.4\n";

class ContentTools : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("vellumar-tools-" + std::to_string(getpid()));
    std::string output;

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "recipe.txt") << kRecipe;
    }
    void TearDown() override { fs::remove_all(root); }

    // The tool's exit status; what it printed is in `output`.
    int run(const std::string& tool, const std::string& arguments) {
        const fs::path log = root / "output.txt";
        const int status = std::system((tool + " " + arguments + " > " + log.string() + " 2>&1").c_str());
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        output = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int artgen(const std::string& arguments) { return run(VELLUMAR_ARTGEN, "--recipe " + (root / "recipe.txt").string() + " " + arguments); }
    int sheetpack(const std::string& arguments) { return run(VELLUMAR_SHEETPACK, arguments); }

    // Every file below a folder, by its name, with its bytes; a name met twice is an error.
    static std::map<std::string, std::string> files(const fs::path& folder) {
        std::map<std::string, std::string> all;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            EXPECT_TRUE(all.emplace(entry.path().filename().string(), bytes.str()).second)
                << entry.path() << " is made by two shares";
        }
        return all;
    }
};

TEST_F(ContentTools, SharesOfARecipeDrawWhatOneRunDraws) {
    ASSERT_EQ(artgen("--out " + (root / "whole").string()), 0) << output;
    for (const char* part : {"0/3", "1/3", "2/3"})
        ASSERT_EQ(artgen("--part " + std::string(part) + " --out " + (root / "shares" / part).string()), 0) << output;
    const auto whole = files(root / "whole");
    EXPECT_EQ(whole.size(), 6u);  // three pictures and the animation's three frames
    EXPECT_EQ(files(root / "shares"), whole);
    // The third line (the animation) is the first of the share 2/3.
    EXPECT_TRUE(fs::exists(root / "shares" / "2/3" / "flash0002.png"));
    EXPECT_FALSE(fs::exists(root / "shares" / "2/3" / "dot.png"));
}

TEST_F(ContentTools, EveryPictureOfTheFoldersIsASheetOfItsOwn) {
    ASSERT_EQ(artgen("--out " + (root / "split" / "a").string()), 0) << output;
    ASSERT_EQ(sheetpack("--singles --in " + (root / "split").string() + " --out " + (root / "whole").string()), 0)
        << output;
    const auto sheets = files(root / "whole");
    for (const char* sheet : {"dot", "s", "flash0000", "flash0002", "ring"}) {
        EXPECT_TRUE(sheets.contains(std::string(sheet) + ".png")) << sheet;
        EXPECT_TRUE(sheets.contains(std::string(sheet) + ".json")) << sheet;
    }
    EXPECT_EQ(sheets.size(), 12u);
    // "s@ember.png" is the frame "ember.png" of the sheet "s".
    EXPECT_NE(sheets.at("s.json").find("\"ember.png\""), std::string::npos) << sheets.at("s.json");
    EXPECT_NE(sheets.at("dot.json").find("\"dot.png\""), std::string::npos);

    // Two shares pack every sheet once, byte for byte as one run.
    for (const char* part : {"0/2", "1/2"})
        ASSERT_EQ(sheetpack("--singles --part " + std::string(part) + " --in " + (root / "split").string() +
                            " --out " + (root / "shares" / part).string()),
                  0)
            << output;
    EXPECT_EQ(files(root / "shares"), sheets);
}

TEST_F(ContentTools, AFrameDrawnTwiceASheetWithoutANameOrABadShareIsRefused) {
    ASSERT_EQ(artgen("--out " + (root / "split" / "a").string()), 0) << output;
    fs::create_directories(root / "split" / "b");
    fs::copy_file(root / "split" / "a" / "ring.png", root / "split" / "b" / "ring.png");
    EXPECT_EQ(sheetpack("--singles --in " + (root / "split").string() + " --out " + (root / "out").string()), 1);
    EXPECT_NE(output.find("the frame ring.png of the sheet ring is drawn twice"), std::string::npos) << output;
    fs::remove(root / "split" / "b" / "ring.png");
    fs::copy_file(root / "split" / "a" / "ring.png", root / "split" / "b" / "@ring.png");
    EXPECT_EQ(sheetpack("--singles --in " + (root / "split").string() + " --out " + (root / "out").string()), 1);
    EXPECT_NE(output.find("@ring.png names no sheet before its '@'"), std::string::npos) << output;

    for (const char* share : {"2/2", "1", "x/3", "0/0", "1/2x"}) {
        EXPECT_EQ(artgen("--part " + std::string(share) + " --out " + (root / "out").string()), 1) << share;
        EXPECT_NE(output.find("--part takes K/N"), std::string::npos) << output;
    }
}

}  // namespace
