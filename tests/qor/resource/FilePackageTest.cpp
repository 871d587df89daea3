/*
 * Checks the reading of loose data files and of resource packages, both from bytes in memory and
 * through simulated downloads. The fixtures point the file layer at a temporary directory,
 * packageBytes builds a package from a list of records, and errorOf turns a loading exception into
 * text that can be compared. Loading by address has two stages: load returns a package that is
 * still waiting, and Lib::pump delivers the bytes or the failure, so the tests look at the state
 * on both sides of the pump. Packages and pictures are kept in static tables, which PackageTest
 * resets after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/Engine.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/FilePackage.h"
#include "qor/resource/ResourceStreaming.h"
#include "qor/resource/Resources.h"
#include "support/HeadlessPlatform.h"

namespace fs = std::filesystem;
using qor::resource::FilePackage;

namespace {

class FilePackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart. Ids are reused, so
        // whatever an earlier run left under this name is deleted before the folders are made.
        root_ = fs::temp_directory_path() / ("vellumar-filepackage-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "data" / "sub");
        platform::Files::setDataDir((root_ / "data").string());
        platform::Files::setSaveDir((root_ / "save").string());
    }
    void TearDown() override {
        // The file layer is reset first, so that it does not go on pointing at a deleted
        // directory.
        platform::Files::reset();
        fs::remove_all(root_);
    }
    // Binary mode and the string's own length keep line ends and zero bytes as given. A folder in
    // the name must exist already; SetUp makes only "sub".
    void put(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "data" / name, std::ios::binary) << text;
    }
    fs::path root_;
};

}  // namespace

TEST_F(FilePackageTest, ReadsLooseFilesWholeByName) {
    put("items.dat", "[Laser]\nprice=5\n");
    // The explicit length of 3 is needed: built from the literal alone, the string would end at
    // the zero byte and hold just "a".
    put("sub/quest.dat", std::string("a\0b", 3));
    put("empty.dat", "");

    auto bytes = FilePackage::getFile("items.dat");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->position(), 0u);
    EXPECT_EQ(bytes->toString(), "[Laser]\nprice=5\n");
    EXPECT_EQ(FilePackage::readFileAsString("sub/quest.dat"), std::string("a\0b", 3));

    EXPECT_EQ(FilePackage::getFile("missing.dat"), nullptr);
    // As a string, a missing file and an empty one look the same; only getFile tells them apart,
    // by returning null for the missing one.
    EXPECT_EQ(FilePackage::readFileAsString("missing.dat"), "");
    EXPECT_EQ(FilePackage::readFileAsString("empty.dat"), "");
}

// ---- Resource packages --------------------------------------------------------------

namespace {

using platform::ByteArray;
using qor::resource::PackageError;

// One table entry in the order it is written after its name. The offset counts from the start of
// the package, not from the end of the table.
struct Record {
    std::string name;
    std::int32_t offset = 0, size = 0, width = 0, height = 0;
};

// A package as the web build writes it: magic, version, count, records, then padding so
// that the blocks the records point at lie inside it.
ByteArray packageBytes(const std::vector<Record>& records, std::size_t length = 0) {
    // The header takes 9 bytes: magic at 0 to 3, version at 4 and count at 5 to 8. Each record
    // then takes 4 bytes of name length, the name, and 16 bytes of numbers. Tests that damage
    // single bytes rely on these positions.
    ByteArray b;
    b.setEndian(ByteArray::Endian::Little);
    b.writeUnsignedInt(FilePackage::MAGIC);
    b.writeByte(3);
    b.writeInt(static_cast<std::int32_t>(records.size()));
    for (const auto& r : records) {
        b.writeInt(static_cast<std::int32_t>(r.name.size()));
        b.writeUTFBytes(r.name);
        for (std::int32_t v : {r.offset, r.size, r.width, r.height}) b.writeInt(v);
    }
    // The length only pads: a value shorter than the table leaves the table whole.
    if (b.length() < length) b.setLength(length);
    // Writing leaves the position at the end, and a reader has to start at the magic.
    b.setPosition(0);
    return b;
}

// Gives "" for a package that loads. The package is passed by reference so that a test can look at
// what it had gathered before the failure; exceptions of another type are let through.
std::string errorOf(FilePackage& package, ByteArray bytes) {
    try {
        package.loadFromByteArray(bytes);
    } catch (const PackageError& e) {
        return e.what();
    }
    return "";
}

class PackageTest : public FilePackageTest {
protected:
    void TearDown() override {
        qor::Engine::reset();
        // An override replaces the base's TearDown, so it has to be called here or the directory
        // would stay behind.
        FilePackageTest::TearDown();
    }
};

}  // namespace

TEST_F(PackageTest, ReadsTheTablePlainOrCompressed) {
    // The button's block ends at 200 + 50 = 250, inside the padded 300 bytes. The second record
    // has size 0, which is treated differently below.
    const std::vector<Record> records = {{"gfx\\ui\\button.png", 200, 50, 64, 32}, {"empty.png", 0, 0, 8, 8}};
    ByteArray compressed = packageBytes(records, 300);
    compressed.compress();
    // The same loader takes both forms without being told which it gets, and must build the same
    // table from each.
    for (ByteArray bytes : {packageBytes(records, 300), compressed}) {
        auto package = std::make_shared<FilePackage>();
        package->loadFromByteArray(bytes);
        EXPECT_EQ(package->packVersion, 3);
        EXPECT_EQ(package->fileCount, 2);
        ASSERT_EQ(package->loadedBlocks.count("button.png"), 1u);
        EXPECT_EQ(package->loadedBlocks["button.png"]->size, 50);
        ASSERT_TRUE(package->loadedBlocks["button.png"]->data);
        EXPECT_EQ(package->loadedBlocks["button.png"]->data->length(), 0u);  // the block is not read
        // A record of size 0 gets no data object at all, unlike the button, whose data object
        // exists but is empty.
        EXPECT_FALSE(package->loadedBlocks["empty.png"]->data);
        EXPECT_EQ(package->fullPath["button.png"], "gfx\\ui\\button.png");
        EXPECT_EQ(package->extraData["button.png"], (FilePackage::Extra{{"width", 64}, {"height", 32}}));
        for (const char* key : {"button.png", "empty.png"}) {
            // Every listed name gives an empty array, even the one without a data object; null is
            // kept for names that are not in the table.
            auto file = package->_getFile(key);
            ASSERT_TRUE(file);
            EXPECT_EQ(file->length(), 0u);
        }
        EXPECT_FALSE(package->_getFile("other.png"));
    }
}

TEST_F(PackageTest, RejectsWhatIsNotAPackageAndTablesThatDoNotFit) {
    auto package = std::make_shared<FilePackage>();
    package->packageUrl = "out.pak";
    // The first four bytes are read as a little-endian number: "ABCD" is 0x44434241, which is
    // 1145258561. Bytes after them play no part.
    EXPECT_EQ(errorOf(*package, ByteArray(ByteArray::fromString("ABCDxyz")->bytes())), "Incorrect file type. Got 1145258561");
    EXPECT_EQ(errorOf(*package, ByteArray()), "Incorrect file type. Got 0");

    // The block must end inside the package: 100 + 50 needs 150 bytes.
    EXPECT_EQ(errorOf(*package, packageBytes({{"a.png", 100, 50}}, 149)), "Corrupt file: out.pak");
    EXPECT_EQ(errorOf(*package, packageBytes({{"a.png", 100, 50}}, 150)), "");

    struct Case {
        const char* what;
        ByteArray bytes;
    };
    auto truncated = packageBytes({{"kept.png", 0, 0}, {"lost.png", 0, 0}});
    // Each record here is 4 + 8 + 16 = 28 bytes, so the cut falls in the last number of the second
    // one and leaves the first complete.
    truncated.setLength(truncated.length() - 3);
    auto hugeName = packageBytes({{"x.png", 0, 0}});
    hugeName.bytes()[12] = 0x7f;  // name length 0x7f000005
    auto negativeName = packageBytes({{"x.png", 0, 0}});
    // Byte 12 is the highest byte of the first name's length, so 5 becomes 0xff000005, a negative
    // number when signed.
    negativeName.bytes()[12] = 0xff;
    auto negativeCount = packageBytes({});
    // Byte 8 is the highest byte of the record count, which turns 0 into a negative number.
    negativeCount.bytes()[8] = 0xff;
    // The last case stops after the version byte, so the type is accepted and the failure comes
    // from the missing count.
    Case cases[] = {{"record cut short", truncated},
                    {"name longer than the package", hugeName},
                    {"negative name length", negativeName},
                    {"negative record count", negativeCount},
                    {"negative offset", packageBytes({{"a.png", -10, 5}}, 100)},
                    {"negative size", packageBytes({{"a.png", 10, -5}}, 100)},
                    {"no count", ByteArray(std::vector<std::uint8_t>{0x80, 0x00, 0x06, 0xC8, 1})}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = std::make_shared<FilePackage>();
        p->packageUrl = "out.pak";
        EXPECT_EQ(errorOf(*p, c.bytes), "Corrupt file: out.pak");
    }
    auto p = std::make_shared<FilePackage>();
    errorOf(*p, truncated);
    EXPECT_EQ(p->loadedBlocks.count("kept.png"), 1u);  // what came before the bad record stays
}

TEST_F(PackageTest, ARepeatedKeyLeavesAnEmptyEntry) {
    auto package = std::make_shared<FilePackage>();
    package->loadFromByteArray(*std::make_shared<ByteArray>(
        packageBytes({{"a\\x.png", 40, 10, 1, 2}, {"b\\x.png", 50, 10, 3, 4}}, 100)));
    // Keys drop the folder, so both records become "x.png". The entry ends with size 0 although
    // each record lists 10, while path and picture size come from the later record.
    EXPECT_EQ(package->loadedBlocks["x.png"]->size, 0);
    EXPECT_FALSE(package->loadedBlocks["x.png"]->data);
    EXPECT_EQ(package->fullPath["x.png"], "b\\x.png");
    EXPECT_EQ(package->extraData["x.png"]["height"], 4);
}

TEST_F(PackageTest, LoadingByAddressFillsTheTableAndQueuesPlaceholders) {
    auto bytes = packageBytes({{"art\\library\\ships\\scout.png", 100, 20, 48, 24}, {"ship.spriteanim", 120, 5}}, 200);
    std::ofstream(root_ / "data" / "out.pak", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.bytes().data()), static_cast<std::streamsize>(bytes.length()));
    support::HeadlessPlatform platform;

    auto package = FilePackage::load("out.pak");
    EXPECT_TRUE(package->loading);
    EXPECT_EQ(FilePackage::load("out.pak"), package);  // the same, before the download ends
    // The table is still unread at this point, so a lookup gives an empty path rather than
    // failing.
    EXPECT_EQ(FilePackage::getFullPath("scout.png"), "");
    platform::Lib::pump();
    EXPECT_FALSE(package->loading);
    EXPECT_FALSE(package->loader);
    EXPECT_EQ(package->error, "");
    EXPECT_EQ(FilePackage::getFullPath("scout.png"), "art\\library\\ships\\scout.png");
    EXPECT_EQ(FilePackage::getExtraData("scout.png")["width"], 48);
    EXPECT_TRUE(FilePackage::getExtraData("nothing.png").empty());

    // The picture became a streaming placeholder of its listed size and left the package;
    // other files stay.
    auto& images = qor::resource::Resources::images;
    ASSERT_EQ(images.count("scout.png"), 1u);
    EXPECT_EQ(images["scout.png"]->getWidth(), 48);
    EXPECT_TRUE(images["scout.png"]->streaming);
    EXPECT_EQ(images["scout.png"]->id, "scout.png");
    EXPECT_EQ(package->loadedBlocks.count("scout.png"), 0u);
    EXPECT_EQ(package->loadedBlocks.count("ship.spriteanim"), 1u);
    // The queue holds one entry for two records: only the picture is streamed.
    ASSERT_TRUE(qor::resource::ResourceStreaming::resources);
    EXPECT_EQ(qor::resource::ResourceStreaming::resources->size(), 1u);

    auto missing = FilePackage::load("missing.pak");
    platform::Lib::pump();
    EXPECT_FALSE(missing->loading);  // a failed download does not leave it waiting
    EXPECT_TRUE(missing->loadedBlocks.empty());
    EXPECT_EQ(missing->error, "cannot load missing.pak: no such file");
    auto res = FilePackage::load("res://embedded");
    // An address of this kind is not left waiting, so no pump is needed before the check.
    EXPECT_FALSE(res->loading);
    EXPECT_EQ(FilePackage::load("res://embedded"), res);
    EXPECT_FALSE(FilePackage::loadFromResource("anything"));
}

TEST_F(PackageTest, ADownloadThatIsNotAPackageEndsTheLoadingWithItsError) {
    auto cut = packageBytes({{"kept.png", 0, 0, 4, 4}, {"lost.png", 0, 0}});
    cut.setLength(cut.length() - 3);
    // For "<html>" the first four bytes are 3C 68 74 6D, which read as 0x6D74683C, or 1836345404.
    const struct {
        const char* file;
        std::string bytes;
        std::string error;
    } cases[] = {{"text.pak", "<html>", "Incorrect file type. Got 1836345404"},
                 {"empty.pak", "", "Incorrect file type. Got 0"},
                 {"cut.pak", std::string(cut.bytes().begin(), cut.bytes().end()), "Corrupt file: cut.pak"}};
    support::HeadlessPlatform platform;
    for (const auto& c : cases) {
        put(c.file, c.bytes);
        auto package = FilePackage::load(c.file);
        // Nothing has been read before the pump, so even a bad file shows no error yet.
        EXPECT_EQ(package->error, "") << c.file;
        platform::Lib::pump();  // no exception leaves the event
        EXPECT_FALSE(package->loading) << c.file;
        EXPECT_FALSE(package->loader) << c.file;
        EXPECT_EQ(package->error, c.error) << c.file;
    }
    // What the records before the bad one listed is still made ready.
    EXPECT_EQ(qor::resource::Resources::images.count("kept.png"), 1u);
}
