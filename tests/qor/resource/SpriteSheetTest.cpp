/*
 * Checks how picture sheets become frames, textures and hit masks. A collection reads JSON tables
 * and makes a sheet for each page; frames point weakly back to their sheet, and a page's picture
 * is decoded only when a reload, a draw, a copy or a worker request needs it. The tests follow a
 * page from pixels to texture and on to its release by clear or by idling, with frames still
 * answering hit tests afterwards. The current collection, the configuration and the platform mode
 * are static, so tests that change the last two put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/Trace.h"
#include "platform/Files.h"
#include "qor/Config.h"
#include "platform/BitmapData.h"
#include "platform/ByteArray.h"
#include "platform/Lib.h"
#include "platform/PictureDecoder.h"
#include "platform/Video.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/Sprite.h"
#include "qor/json/JSON.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/ImageManager.h"
#include "support/BusyWorkers.h"

namespace fs = std::filesystem;
using qor::flash::display::Image;
using qor::resource::Resources;
using qor::resource::SpriteSheet;
using qor::resource::SpriteSheetCollection;

namespace {

core::Dynamic entry(const std::string& json) { return qor::json::JSON::decode(json); }

TEST(SpriteSheet, FramesFromTheTable) {
    // u0 to v1 are the frame's edges in page pixels, and left to bottom the clear margins trimmed
    // off. A rotated frame swaps its sides in the page: with x 10, y 20, w 30 and h 40 it covers
    // 10 to 50 across and 20 to 50 down, and u0 and u1 are exchanged to turn it back.
    struct Case {
        const char* what;
        bool doubleRes;  // the table's sizes halved, as for pictures drawn at twice the game's size
        const char* entry;
        double u0, v0, u1, v1;
        int width, height;
        double left, right, top, bottom;
        bool rotated;
    } cases[] = {
        {"unrotated", false, R"({"frame":{"x":10,"y":20,"w":30,"h":40}})", 10, 20, 40, 60, 0, 0, 0, 0, 0, 0, false},
        {"rotated", false, R"({"frame":{"x":10,"y":20,"w":30,"h":40},"rotated":true})", 50, 20, 10, 50, 0, 0, 0, 0, 0, 0,
         true},
        {"trimmed", false, R"({"frame":{"x":0,"y":0,"w":90,"h":70},"sourceSize":{"w":101,"h":80},)"
                           R"("spriteSourceSize":{"x":5,"y":6,"w":90,"h":70}})",
         0, 0, 90, 70, 101, 80, 5, 6, 6, 4, false},
        {"trimmed, halved", true, R"({"frame":{"x":0,"y":0,"w":90,"h":70},"sourceSize":{"w":101,"h":80},)"
                                  R"("spriteSourceSize":{"x":5,"y":6,"w":90,"h":70}})",
         0, 0, 90, 70, 50, 40, 2, 3, 3, 2, false},
        {"no trim record", false, R"({"frame":{"x":0,"y":0,"w":8,"h":8},"sourceSize":{"w":20,"h":10}})", 0, 0, 8, 8, 20,
         10, 0, 20, 0, 10, false},
        {"no trim record, halved", true, R"({"frame":{"x":0,"y":0,"w":8,"h":8},"sourceSize":{"w":20,"h":10}})", 0, 0, 8,
         8, 10, 5, 0, 10, 0, 5, false},
    };
    // The trimmed case has a right margin of 101 - 5 - 90 = 6 and a bottom margin of 80 - 6 - 70 =
    // 4. Halving drops fractions, so 101 becomes 50 and a left margin of 5 becomes 2, while the
    // page edges stay in full pixels. Without a trim record, the right and bottom margins are the
    // whole source size.
    auto sheet = SpriteSheet::create();
    for (const auto& c : cases) {
        qor::Config::doubleRes = c.doubleRes;
        // Generating a frame also enters it under its name, which is what the lookup at the end of
        // the loop relies on.
        const auto image = sheet->generateImage(c.what, entry(c.entry));
        EXPECT_EQ(image->u0, c.u0) << c.what;
        EXPECT_EQ(image->v0, c.v0) << c.what;
        EXPECT_EQ(image->u1, c.u1) << c.what;
        EXPECT_EQ(image->v1, c.v1) << c.what;
        EXPECT_EQ(image->getWidth(), c.width) << c.what;
        EXPECT_EQ(image->getHeight(), c.height) << c.what;
        EXPECT_EQ(image->whiteSpaceLeft, c.left) << c.what;
        EXPECT_EQ(image->whiteSpaceRight, c.right) << c.what;
        EXPECT_EQ(image->whiteSpaceTop, c.top) << c.what;
        EXPECT_EQ(image->whiteSpaceBottom, c.bottom) << c.what;
        EXPECT_EQ(image->rotated, c.rotated) << c.what;
        EXPECT_EQ(image->spriteSheet.lock(), sheet);
        EXPECT_EQ(sheet->getImage(c.what), image);
    }
    // The last case leaves the halving on, and the setting is shared with later tests.
    qor::Config::reset();
    EXPECT_EQ(sheet->getImage("missing.png"), nullptr);
}

TEST(SpriteSheet, ASecondLoadReplacesTheNamesButKeepsEarlierFrames) {
    auto sheet = SpriteSheet::create();
    // loadFrom takes the object that holds the frames, not the whole table around it. An empty
    // record is enough to create a frame.
    sheet->loadFrom(entry(R"({"a.png":{},"b.png":{}})"));
    const auto a = sheet->getImage("a.png");
    sheet->loadFrom(entry(R"({"c.png":{}})"));
    // The list of names belongs to the latest load only, but lookup by name still finds frames
    // from earlier loads, so images already handed out stay the same objects.
    EXPECT_EQ(sheet->images, std::vector<std::string>{"c.png"});
    EXPECT_EQ(sheet->getImage("a.png"), a);
    sheet->loadFrom(core::Dynamic());  // no frames at all
    EXPECT_TRUE(sheet->images.empty());
}

// Gives each test an empty directory that serves as the data directory. The name depends only on
// the process, so TearDown must delete it or one test's sheets would be visible to the next.
class SheetFilesTest : public ::testing::Test {
protected:
    kernel_test::KernelWorld world;
    fs::path root = fs::temp_directory_path() / ("vellumar-sheets-" + std::to_string(getpid()));
    void SetUp() override {
        fs::create_directories(root);
        platform::Files::setDataDir(root.string());
    }
    void TearDown() override { fs::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // loader opens it.
    void write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
    // A sheet's table naming these frames, and its 4 by 2 picture.
    void sheetFile(const std::string& name, const std::vector<std::string>& frames, bool withPicture = true) {
        // Every frame gets the same 2 by 2 rectangle: these tables serve tests of names and
        // loading, where position does not matter. Without the picture, the table can still be
        // read but the page cannot be decoded.
        std::string table = R"({"frames":{)";
        for (std::size_t i = 0; i < frames.size(); ++i)
            table += (i ? "," : "") + ("\"" + frames[i] + "\":{\"frame\":{\"x\":0,\"y\":0,\"w\":2,\"h\":2}}");
        write(name + ".json", table + "}}");
        if (withPicture)
            fs::copy_file(fs::path(VELLUMAR_FIXTURES) / "content" / "mini.png", root / (name + ".png"),
                          fs::copy_options::overwrite_existing);
    }
};

TEST_F(SheetFilesTest, TexturesLoadOnDemandAndAreReleasedByClear) {
    sheetFile("one", {"a.png"});
    auto sheet = SpriteSheet::create();
    // No file is set, so the picture is found through the sheet's name, as one.png.
    sheet->name = "one";
    sheet->reload();
    ASSERT_TRUE(sheet->native);
    EXPECT_TRUE(sheet->loaded);
    EXPECT_EQ(sheet->nativeWidth, 4);
    // The picture has 4 * 2 = 8 pixels at 4 bytes each, which makes 32 bytes.
    EXPECT_EQ(sheet->vmemUsed(), 32);
    EXPECT_EQ(sheet->pixelsLoaded(), 8);
    sheet->lastRender = 9;
    sheet->reload();  // already there: only marked
    EXPECT_EQ(sheet->lastRender, 9);

    sheet->keepInMemory = true;
    const auto kept = sheet->native;
    // A plain clear takes away the loaded mark but respects keepInMemory; passing true releases
    // the pixels regardless.
    sheet->clear();
    EXPECT_EQ(sheet->native, kept) << "a kept sheet keeps its pixels";
    EXPECT_FALSE(sheet->loaded);
    sheet->clear(true);
    EXPECT_EQ(sheet->native, nullptr);
    EXPECT_EQ(sheet->vmemUsed(), 0);
    // The mark is set by hand while there is no picture, to show that clear then leaves the sheet
    // alone.
    sheet->loaded = true;
    sheet->clear();
    EXPECT_TRUE(sheet->loaded) << "nothing to release: unchanged";
}

// A page of two frames: "a.png" upright at (0, 0), 4 by 4 pixels, and "b.png" 4 by 2
// stored turned at (4, 0), so 2 wide and 4 tall in the page. Opaque pixels: (1, 2) and
// (3, 0) of a, (5, 3) of b; everything else is clear. The game's units are half pixels.
class DrawnPageTest : public SheetFilesTest {
protected:
    std::shared_ptr<SpriteSheetCollection> collection;
    std::shared_ptr<SpriteSheet> sheet;
    void SetUp() override {
        SheetFilesTest::SetUp();
        // This must be set before the collection reads the table, so that the 4 by 4 pixel frame
        // counts as 2 by 2 game units.
        qor::Config::doubleRes = true;  // the page is drawn at twice the game's size
        // Colours are written as alpha, red, green, blue, so the page starts fully clear although
        // its colour is white.
        auto page = platform::BitmapData::create(8, 4, true, 0x00FFFFFF);
        page->setPixel32(1, 2, 0xFF112233);
        page->setPixel32(3, 0, 0x80445566);
        page->setPixel32(5, 3, 0xFF778899);
        // Frame a covers columns 0 to 3 and b columns 4 and 5, so this opaque pixel would show up
        // only if a mask were cut too wide.
        page->setPixel32(7, 0, 0xFFFFFFFF);  // outside both frames
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // sheet that was not made.
        ASSERT_TRUE(page->savePNG((root / "page.png").string()));
        // The table gives b its upright size, 4 by 2; the rotated flag says that the page holds it
        // as 2 by 4.
        write("page.json", R"({"frames":{"a.png":{"frame":{"x":0,"y":0,"w":4,"h":4},"sourceSize":{"w":4,"h":4},)"
                           R"("spriteSourceSize":{"x":0,"y":0,"w":4,"h":4}},)"
                           R"("b.png":{"frame":{"x":4,"y":0,"w":4,"h":2},"rotated":true,"sourceSize":{"w":4,"h":2},)"
                           R"("spriteSourceSize":{"x":0,"y":0,"w":4,"h":2}}}})");
        collection = SpriteSheetCollection::createWith({"page"});
        sheet = collection->sheets.at(0);
    }
    void TearDown() override {
        qor::Config::reset();
        SheetFilesTest::TearDown();
    }
    // Looks in the current collection, which createWith has just replaced, so the frame belongs to
    // this fixture's sheet.
    std::shared_ptr<Image> frame(const char* name) { return SpriteSheetCollection::getImage(name); }
};

TEST_F(DrawnPageTest, ADrawnPageKeepsOnlyItsTextureAndHitTestsReadTheFramesMasks) {
    sheet->keepInMemory = true;
    sheet->reload();
    ASSERT_TRUE(sheet->native && sheet->native->hasTexture()) << "a texture at once, before it is drawn";
    EXPECT_FALSE(sheet->native->hasPixels()) << "not held twice";
    // Once the pixels are dropped, reading one gives 0, so the hits below cannot come from the
    // page itself.
    EXPECT_EQ(sheet->native->getPixel32(1, 2), 0u);

    const auto a = frame("a.png");
    const auto b = frame("b.png");
    // Logical points (in game units: the sheet is drawn at twice the game's size) to pixels.
    EXPECT_TRUE(a->pixelCheck(0.5, 1.0));   // page (1, 2)
    // Doubling gives the pixel (3, 0), whose alpha is 0x80: partly clear pixels count as hits too.
    EXPECT_TRUE(a->pixelCheck(1.5, 0.0));   // page (3, 0), half transparent
    EXPECT_FALSE(a->pixelCheck(0.0, 0.0));
    EXPECT_FALSE(a->pixelCheck(1.0, 1.0));
    // Doubling gives (3, 1). Turned, the 3 runs down the page and the 1 across it, so from b's
    // corner at (4, 0) the pixel is (4 + 1, 0 + 3).
    EXPECT_TRUE(b->pixelCheck(1.5, 0.5)) << "turned: the point (3, 1) of b is the page's (5, 3)";
    EXPECT_FALSE(b->pixelCheck(0.0, 0.5));

    const auto kept = sheet->native;
    sheet->clear();
    EXPECT_EQ(sheet->native, kept);
    EXPECT_TRUE(kept->usable()) << "a kept page keeps the texture that is all there is of it";

    // Idle for longer than the limit, even a kept sheet is let go; its frames still answer.
    for (int i = 0; i < SpriteSheetCollection::IDLE_TICKS; ++i) SpriteSheetCollection::update();
    // Exactly IDLE_TICKS updates are still within the limit; it takes one more to release the
    // page.
    EXPECT_TRUE(sheet->native) << "not before the limit";
    SpriteSheetCollection::update();
    EXPECT_EQ(sheet->native, nullptr);
    // The masks belong to the frames and outlive the page, so hit tests need neither its pixels
    // nor its texture.
    EXPECT_TRUE(a->pixelCheck(0.5, 1.0));
    EXPECT_FALSE(a->pixelCheck(0.0, 0.0));
    EXPECT_EQ(sheet->native, nullptr) << "a hit test decodes nothing";
}

TEST_F(DrawnPageTest, ACopyOfAFrameHoldsItsRectangleOnlyWhateverThePageHolds) {
    // The first pass makes the copy load the page. The second starts from a page that is only a
    // texture, whose pixels cannot be read back, so the copy needs a decoding of its own.
    for (const bool pageLoaded : {false, true}) {
        SCOPED_TRACE(pageLoaded ? "page loaded and drawn" : "page not loaded");
        if (pageLoaded) {
            // Forced, so that the reload decodes afresh instead of finding the page left by the
            // first pass.
            sheet->clear(true);
            sheet->reload();
            sheet->native->texture();
        }
        const auto a = qor::tools::ImageManager::clone(*frame("a.png"));
        ASSERT_TRUE(a->native);
        EXPECT_EQ(a->native->width(), 4);
        EXPECT_EQ(a->native->height(), 4);
        EXPECT_EQ(a->native->getPixel32(1, 2), 0xFF112233u);
        EXPECT_EQ(a->native->getPixel32(3, 0), 0x80445566u);
        // Only the alpha is compared: a clear pixel's colour is not promised to survive.
        EXPECT_EQ(a->native->getPixel32(0, 0) >> 24, 0u);
        EXPECT_TRUE(a->spriteSheet.expired()) << "a picture of its own";
        EXPECT_EQ(a->getWidth(), 2) << "in game units, as the frame";
        EXPECT_TRUE(a->pixelCheck(0.5, 1.0)) << "the frame's mask came along";
        EXPECT_FALSE(a->pixelCheck(0.0, 0.0));
        // Clears the copy's opaque pixel; the frame must still report a hit there, which shows
        // that the two do not share their picture.
        a->native->setPixel32(1, 2, 0);
        EXPECT_TRUE(frame("a.png")->pixelCheck(0.5, 1.0)) << "drawing on the copy leaves the frame";

        const auto b = qor::tools::ImageManager::clone(*frame("b.png"));
        ASSERT_TRUE(b->native);
        EXPECT_EQ(b->native->width(), 2) << "stored turned, as in the page";
        EXPECT_EQ(b->native->height(), 4);
        // The page's pixel (5, 3) less the rectangle's corner (4, 0) gives (1, 3) in the copy.
        EXPECT_EQ(b->native->getPixel32(1, 3), 0xFF778899u);
        // The copy's edges are fractions of its own picture, not page pixels. u0 and u1 are still
        // exchanged because the picture is still turned.
        EXPECT_EQ(std::vector<double>({b->u0, b->v0, b->u1, b->v1}), std::vector<double>({1, 0, 0, 1}));
        EXPECT_TRUE(b->pixelCheck(1.5, 0.5));
        EXPECT_FALSE(b->pixelCheck(0.0, 0.5));
        ASSERT_TRUE(sheet->native);
        // In the first pass the page loaded for the copy keeps its pixels. In the second the page
        // must stay a texture, without pixels put back into it.
        EXPECT_EQ(sheet->native->hasPixels(), !pageLoaded)
            << "an absent page is loaded; a page that is a texture is decoded for the copies alone";
    }
}

// A page whose frames are copied (a hull) keeps the pixels of its decoding until it is
// first drawn, so that the copies are cut from them rather than from a second decoding.
TEST_F(DrawnPageTest, APageWhoseFramesAreCopiedKeepsItsPixelsUntilItIsFirstDrawn) {
    // Set before the reload, because the reload decides whether to keep the pixels or turn them
    // into a texture at once.
    sheet->framesCopied = true;
    sheet->reload();
    const auto page = sheet->native;
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->hasPixels());
    EXPECT_FALSE(page->hasTexture());
    const auto a = qor::tools::ImageManager::clone(*frame("a.png"));
    EXPECT_EQ(a->native->getPixel32(1, 2), 0xFF112233u);
    // The same object with its pixels still there means that the copy was cut from this decoding.
    EXPECT_EQ(sheet->native, page);
    EXPECT_TRUE(page->hasPixels());
    page->texture();  // its first draw
    EXPECT_TRUE(page->hasTexture());
    EXPECT_FALSE(page->hasPixels()) << "then held once, as its texture";
}

TEST_F(DrawnPageTest, APageWhoseTextureWentWithItsRendererIsDecodedAgainWhenDrawn) {
    sheet->reload();
    sheet->native->texture();
    // With the pixels gone, the texture is the only form of the page, so losing it forces a new
    // decoding.
    ASSERT_FALSE(sheet->native->hasPixels());
    platform::Video::Settings settings;
    settings.width = 64;
    settings.height = 48;
    // Opening the video again replaces the renderer, and textures made with the old one go with
    // it. The sheet still holds its picture object, so a null check would not notice; usable does.
    platform::Video::open(settings);
    EXPECT_FALSE(sheet->native->usable());
    auto sprite = qor::flash::display::Sprite::create();
    sprite->image = frame("a.png");
    sprite->alpha = 1;
    // The platform is headless here, so the draw may decode the page itself, and one call is
    // enough.
    sprite->render(0, 0);
    ASSERT_TRUE(sheet->native);
    EXPECT_TRUE(sheet->native->usable());
    EXPECT_EQ(sheet->lastRender, 0);
}

// Against the real clock (a window no script drives) a draw never decodes: a page that is not
// there is asked of the workers and left out of the frame, and drawn from the first frame after
// a worker has done it.
TEST_F(DrawnPageTest, AgainstTheRealClockADrawAsksForItsPageAndDrawsItOnceAWorkerHasDoneIt) {
    // The mode has to be changed between the reset and the create, since it decides what kind of
    // window is made. realTime is asserted so that the test cannot pass by decoding in the draw.
    platform::Lib::reset();
    platform::Lib::setHeadless(false);
    platform::Lib::create(nullptr, 64, 48, 60, 0, 0, "pages");
    ASSERT_TRUE(platform::Lib::realTime());
    // Every worker is kept busy until released, so that the page waits in the queue.
    auto busy = std::make_unique<support::BusyWorkers>((root / "page.png").string());

    auto sprite = qor::flash::display::Sprite::create();
    sprite->image = frame("a.png");
    sprite->alpha = 1;
    // One complete frame: the old picture is cleared and the sprite state reset before drawing,
    // and finaliseRender comes before the frame is looked at. The result tells whether this frame
    // holds anything, not whether an earlier one did.
    const auto draw = [&] {
        platform::Video::clear();
        qor::flash::display::Sprite::reset();
        sprite->render(0, 0);
        qor::flash::display::Sprite::finaliseRender();
        return !platform::Video::frame().empty();
    };
    EXPECT_FALSE(draw()) << "the page is not there: nothing is drawn";
    // A draw without its page leaves the sheet as it was, apart from the request now waiting
    // behind the busy workers.
    EXPECT_FALSE(sheet->native);
    EXPECT_TRUE(sheet->decoding()) << "it was asked for";
    // Releases the workers, which can now reach the queued page.
    busy.reset();
    bool drawn = false;
    // The moment a worker finishes is not fixed, so frames are drawn until one shows the page.
    // After 5000 tries with a millisecond's sleep each, the test fails rather than hanging.
    for (int i = 0; i < 5000 && !drawn; ++i) {
        drawn = draw();
        if (!drawn) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(drawn) << "drawn once a worker had done it";
    ASSERT_TRUE(sheet->native);
    EXPECT_TRUE(sheet->native->hasTexture());
    EXPECT_TRUE(frame("a.png")->pixelCheck(0.5, 1.0)) << "its masks came with it";
    // The window and the mode are shared by the whole program, so headless running is restored for
    // the tests that follow.
    platform::Lib::reset();
    platform::Lib::setHeadless(true);
}

// A page a worker has decoded becomes its texture a band of rows at a time while the tick's
// time is short: one band a call once the time is up, ready only once its last band is in.
TEST_F(SheetFilesTest, AWorkersPageIsMadeItsTextureABandOfRowsAtATimeWhenTheTickHasNoTimeLeft) {
    // Much taller than one band, so that filling the texture takes several calls.
    auto tall = platform::BitmapData::create(4, 200, true, 0xFF102030);
    tall->setPixel32(2, 199, 0xFFA0B0C0);
    ASSERT_TRUE(tall->savePNG((root / "tall.png").string()));
    write("tall.json", R"({"frames":{"t.png":{"frame":{"x":0,"y":0,"w":4,"h":200}}}})");
    const auto sheet = SpriteSheetCollection::createWith({"tall"})->sheets.at(0);
    // This only queues the work. The finished page reaches the sheet through takeDecoded, called
    // on this thread.
    sheet->requestDecode();
    // A deadline already past means that no call has time to spare, so each does the single band
    // it is always allowed.
    const auto late = SpriteSheet::Clock::now() - std::chrono::seconds(1);
    // The worker's page taken with its first band.
    for (int i = 0; i < 5000 && !sheet->native; ++i) {
        // False has two meanings here: the worker has not finished, or the page has arrived with
        // only its first band. The sheet's native picture tells them apart.
        EXPECT_FALSE(sheet->takeDecoded(late));
        if (!sheet->native) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(sheet->native);
    int bands = 1;  // the first came with the page
    // The count rises after every call, including the one that completes the page: 64 + 64 + 64 +
    // 8 = 200 rows, so three calls follow the first band. The limit of 10 stops a page that is
    // never completed.
    for (bool done = false; !done && bands < 10; ++bands) {
        EXPECT_FALSE(sheet->ready());
        EXPECT_TRUE(sheet->native->hasPixels()) << "its pixels stay until the texture holds them all";
        done = sheet->takeDecoded(late);
    }
    EXPECT_EQ(bands, 4) << "200 rows in bands of 64";
    EXPECT_TRUE(sheet->ready());
    EXPECT_TRUE(sheet->native->hasTexture());
    EXPECT_FALSE(sheet->native->hasPixels()) << "then held once, as its texture";
}

TEST_F(SheetFilesTest, AnUnreadablePictureIsNotReadAgainUntilTheNextSceneChange) {
    sheetFile("broken", {"a.png"}, false);
    // The file exists but cannot be decoded, which is a different failure from a missing one.
    write("broken.png", "not a picture");
    auto sheet = SpriteSheet::create();
    sheet->name = "broken";
    core::TraceCapture trace;
    testing::internal::CaptureStderr();
    sheet->reload();
    // The second reload finds the failure remembered and does not read the file. The clear after
    // it forgets the failure, so the third reads again: two traces in all, but still one line in
    // the log.
    sheet->reload();
    sheet->clear();
    sheet->reload();  // failing again after a scene change: no second line in the log
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "Missing picture data: broken.png could not be read; its pictures are not drawn.\n")
        << "the log names the file once, even in a build that traces nothing";
    const auto& m = trace.messages();
    EXPECT_EQ(std::count(m.begin(), m.end(), "got null hardware iamge"), 2) << "read and reported once a scene";
    EXPECT_EQ(sheet->native, nullptr);
    // The file is good from here on, which shows that the remembered failure, not the file,
    // decides the next reload.
    fs::copy_file(fs::path(VELLUMAR_FIXTURES) / "content" / "mini.png", root / "broken.png",
                  fs::copy_options::overwrite_existing);
    sheet->reload();
    EXPECT_EQ(sheet->native, nullptr) << "still remembered as failed";
    sheet->clear();
    sheet->reload();
    EXPECT_TRUE(sheet->native) << "tried again after the scene change";
}

TEST_F(SheetFilesTest, TheCollectionFindsFramesThroughTheSkipList) {
    sheetFile("first", {"x.png", "a.png", "c.png"});
    sheetFile("second", {"x.png", "b.png", "d.png", "boom0001.png", "boom0002.png"});
    // Each line sends one name to another. Spaces and a third field are ignored, a line without a
    // comma gives nothing, and "e.png," leads to an empty name. The pairs a to b, c to d, e to
    // nothing and d to a make the four entries counted below.
    write("skiplist.dat", "a.png,b.png\n c.png , d.png ,e.png\r\nnocomma\ne.png,\nd.png,a.png\n");
    auto collection = SpriteSheetCollection::createWith({"first", "missing", "second"});
    EXPECT_EQ(SpriteSheetCollection::ssc, collection);
    ASSERT_EQ(collection->sheets.size(), 2u) << "a missing table is skipped";
    const auto& second = collection->sheets[1];
    EXPECT_EQ(SpriteSheetCollection::getImage("x.png"), second->getImage("x.png")) << "the later sheet wins";
    // The first sheet has an a.png of its own, yet the skip list is applied before the frame is
    // looked up.
    EXPECT_EQ(SpriteSheetCollection::getImage("a.png"), second->getImage("b.png"));
    // d.png has an entry of its own leading to a.png, but the result of a skip is not skipped
    // again, so lists that form a circle cannot loop.
    EXPECT_EQ(SpriteSheetCollection::getImage("c.png"), second->getImage("d.png")) << "one step only, trimmed";
    EXPECT_EQ(SpriteSheetCollection::getImage("e.png"), nullptr);
    EXPECT_EQ(collection->skips.size(), 4u);

    // The folder part of the name is dropped, so both calls give the same image.
    EXPECT_EQ(Resources::getImage("gfx\\ui\\x.png"), Resources::getImage("x.png"));
    EXPECT_EQ(Resources::getImage("x.png")->id, "x.png");
    // The array is found by putting four-digit numbers before the extension: boom0001.png and
    // boom0002.png.
    const auto boom = Resources::getImageArray("boom.png");
    ASSERT_TRUE(boom);
    EXPECT_EQ(boom->size(), 2u) << "frame 0 may be missing; the search ends at the first gap from 1";
    EXPECT_EQ(Resources::getImageArray("none.png"), nullptr);

    SpriteSheetCollection::update();
    SpriteSheetCollection::update();
    // Nothing has been drawn or decoded here, yet lastRender stands at 2 after the two updates.
    EXPECT_EQ(second->lastRender, 2);
    second->reload();
    EXPECT_GT(collection->vmemUsed(), 0);
    SpriteSheetCollection::clear();
    EXPECT_EQ(second->native, nullptr);
}

// A large sheet cut into pages: one table names the pages and puts each frame on one; each
// page is a sheet of its own under the sheet's name, decoded only when asked for. A page
// named by something other than a file name is read from the name the packer gives it.
TEST_F(SheetFilesTest, ASheetCutIntoPagesDecodesEachPageByItself) {
    // A frame's page is an index into the pages list. The third entry there is a number, not a
    // name, so that page gets the name built from the sheet's name and its position: index 2 gives
    // paged-3.
    write("paged.json", R"({"frames":{"a.png":{"frame":{"x":0,"y":0,"w":2,"h":2},"page":0},)"
                        R"("b.png":{"frame":{"x":2,"y":0,"w":2,"h":2},"page":1},)"
                        R"("c.png":{"frame":{"x":0,"y":0,"w":2,"h":2},"page":2}},)"
                        R"("meta":{"image":"paged.png","pages":["paged.png","paged-2.png",7]}})");
    for (const char* page : {"paged.png", "paged-2.png"})
        fs::copy_file(fs::path(VELLUMAR_FIXTURES) / "content" / "mini.png", root / page);
    sheetFile("plain", {"p.png"});
    auto collection = SpriteSheetCollection::createWith({"paged", "plain"});
    // Three pages and one sheet without pages make four, in the order of the names passed in.
    ASSERT_EQ(collection->sheets.size(), 4u);
    const struct {
        const char* frame;
        int page;
        const char* file;
    } pages[] = {{"a.png", 0, "paged"}, {"b.png", 1, "paged-2"}, {"c.png", 2, "paged-3"}};
    for (const auto& p : pages) {
        const auto& sheet = collection->sheets.at(static_cast<std::size_t>(p.page));
        // Pages share the sheet's name and differ in file, so the name alone does not identify a
        // page.
        EXPECT_EQ(sheet->name, "paged") << p.frame;
        EXPECT_EQ(sheet->file, p.file) << p.frame;
        EXPECT_EQ(sheet->images, std::vector<std::string>{p.frame}) << "each page holds its own frames";
        EXPECT_EQ(SpriteSheetCollection::getImage(p.frame)->spriteSheet.lock(), sheet) << p.frame;
    }
    EXPECT_EQ(collection->sheets[3]->file, "") << "a table without pages is one sheet, read by its name";

    collection->sheets[1]->reload();
    EXPECT_TRUE(collection->sheets[1]->native);
    EXPECT_FALSE(collection->sheets[0]->native) << "only the page asked for";
    testing::internal::CaptureStderr();
    collection->sheets[2]->reload();
    // No picture was written for the third page, so the message shows which file name was tried.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("paged-3.png could not be read"), std::string::npos);
    EXPECT_FALSE(collection->sheets[2]->native);
}

TEST_F(SheetFilesTest, ATableThatDoesNotParseLosesOnlyItsOwnSheet) {
    // One table breaks off in the middle, and the next is a bare word that is not JSON at all.
    write("bad.json", R"({"frames": {"a.png": )");
    write("notjson.json", "frames");
    std::string manyPages = R"({"frames":{"m.png":{}},"meta":{"pages":[)";
    // Counting up to and including MAX_PAGES gives one page too many. The comma is put before each
    // name except the first.
    for (std::size_t i = 0; i <= SpriteSheetCollection::MAX_PAGES; ++i) manyPages += i ? ",\"m.png\"" : "\"m.png\"";
    write("many.json", manyPages + "]}}");
    sheetFile("good", {"g.png"});
    core::TraceCapture trace;
    testing::internal::CaptureStderr();
    auto collection = SpriteSheetCollection::createWith({"bad", "notjson", "many", "good", "gone"});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the list may name sheets the content does not make";
    // The bad, the oversized and the absent tables are left out one by one; the good one after
    // them is still read.
    ASSERT_EQ(collection->sheets.size(), 1u);
    EXPECT_TRUE(trace.contains("error opening: bad"));
    EXPECT_TRUE(trace.contains("error opening: notjson"));
    EXPECT_FALSE(SpriteSheetCollection::getImage("m.png")) << "a table listing more pages than a sheet has";
    EXPECT_TRUE(SpriteSheetCollection::getImage("g.png"));
}

// A picture the game asks for and does not find is named once, with the sheet table that
// could not be read when the picture's name begins with that sheet's, else with the unread
// tables whose sheet picture is there; a probe for a name that may be missing, and a picture
// found, say nothing.
TEST_F(SheetFilesTest, AMissingPictureIsNamedOnceWhereItIsAskedFor) {
    sheetFile("good", {"g.png"});
    // The result need not be kept: the collection is also held statically, and the lookups below
    // use that one.
    SpriteSheetCollection::createWith({"good", "station", "gone"});
    testing::internal::CaptureStderr();
    EXPECT_EQ(Resources::getImage("nowhere.png"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Missing picture: nowhere.png is in none of the game's picture sheets; it is not drawn.\n")
        << "neither table is the content's: no sheet picture is there";
    sheetFile("renamed", {"r.png"});
    // Leaves a sheet picture without a readable table, which makes this sheet a likely home for a
    // picture that is not found.
    fs::rename(root / "renamed.json", root / "renamed.json.old");
    // A new collection also starts the reports afresh, so nowhere.png is named again although the
    // first half already reported it.
    SpriteSheetCollection::createWith({"good", "station", "gone", "renamed"});
    testing::internal::CaptureStderr();
    // The name begins with "station", so that table is named even though no station picture
    // exists; the prefix goes before the search for sheet pictures.
    EXPECT_EQ(Resources::getImage("station0001.png"), nullptr);
    EXPECT_EQ(Resources::getImage("gfx\\station0001.png"), nullptr);  // the same picture: said once
    EXPECT_EQ(Resources::getImage("nowhere.png"), nullptr);
    // The second argument marks a probe, so this missing name adds no line.
    EXPECT_EQ(Resources::getImage("maybe.png", true), nullptr);
    // An array request reports in the same way, under the name asked for and not under the
    // numbered names tried.
    EXPECT_EQ(Resources::getImageArray("goneanim.png"), nullptr);
    EXPECT_EQ(Resources::getImageArray("goneanim.png"), nullptr);
    EXPECT_TRUE(Resources::getImage("g.png"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Missing picture data: station.json could not be read; station0001.png is not drawn.\n"
              "Missing picture data: renamed.json could not be read; nowhere.png is not drawn.\n"
              "Missing picture data: gone.json could not be read; goneanim.png is not drawn.\n");
}

TEST(SpriteSheetCollection, StaticOperationsDoNothingBeforeTheCollectionExists) {
    // Earlier tests leave their collection in place, so it has to be dropped to reach the state
    // before any exists.
    SpriteSheetCollection::reset();
    EXPECT_EQ(SpriteSheetCollection::getImage("a.png"), nullptr);
    SpriteSheetCollection::update();
    SpriteSheetCollection::clear(true);
    SpriteSheetCollection::cacheSheets({"a.png"});
    EXPECT_EQ(Resources::getImage("a.png"), nullptr);
}

TEST(SpriteSheetCollection, TheGamesSheetList) {
    const auto names = SpriteSheetCollection::sheetNames("vellumar");
    ASSERT_EQ(names.size(), 264u);
    EXPECT_EQ(names.front(), "asteroid_backing");
    EXPECT_EQ(names.back(), "verticlestation0001");
    // Sorting alone would let a name appear twice in a row, which is why "interface" is counted as
    // well.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "portrait0042"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "interface"), 1);
    EXPECT_TRUE(SpriteSheetCollection::sheetNames("other").empty());
}

TEST(Resources, AProblemIsReportedOncePerName) {
    // The names already reported are remembered statically; resetting before and after keeps this
    // test and its neighbours from silencing each other.
    Resources::reset();
    core::TraceCapture trace;
    Resources::loadProblem("x.png");
    Resources::loadProblem("x.png");
    EXPECT_EQ(trace.messages(), std::vector<std::string>{"problem loading image: x.png"});
    Resources::reset();
}

TEST(Resources, PackagePlaceholdersCountAsLoadingWhileOneByOne) {
    EXPECT_FALSE(Resources::loading());
    auto image = qor::flash::display::Image::create();
    // A size of 1 by 1 is what marks a picture as still to come.
    image->_width = image->_height = 1;
    Resources::images["a.png"] = image;
    EXPECT_TRUE(Resources::loading());
    image->streaming = true;
    EXPECT_TRUE(Resources::loading());
    // With true, pictures that are being streamed are left out, so a caller can wait only for
    // those that are not.
    EXPECT_FALSE(Resources::loading(true));
    // At 2 by 1 the picture no longer counts as loading, although its streaming flag is still set:
    // the size decides first.
    image->_width = 2;
    EXPECT_FALSE(Resources::loading());
}

}  // namespace
