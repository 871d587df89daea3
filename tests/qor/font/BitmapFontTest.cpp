/*
 * Checks the bitmap fonts from the text table up to the quads that are drawn. A table is parsed
 * into glyphs and kerning pairs, measuring walks them, and printed text turns them into vertices,
 * texture coordinates, indices and colours. Some tests parse a table straight from memory. Others
 * write font files into a temporary data folder and go through load and init, which fill the
 * static font map and default font. Those statics and the data folder are shared state, so the
 * fixture sets up a scene and folder before each test and resets both afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/Trace.h"
#include "platform/BitmapData.h"
#include "platform/Files.h"
#include "qor/Engine.h"
#include "qor/InputManager.h"
#include "qor/game/EntityHelper.h"
#include "qor/Machine.h"
#include "qor/font/BitmapFont.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/game/Scene.h"
#include "qor/tools/ImageManager.h"

namespace fs = std::filesystem;
using qor::font::BitmapFont;
using qor::font::PrintedBitmapFont;

namespace {

// Glyph A (65) and V (86) with the kerning A-V of -2, as a table of a 64-pixel font.
const char* const AV_TABLE =
    "info face=\"T\"  size=32 bold=0\r\n"
    "char id=65   x=1 y=2  width=10 height=12 xoffset=0 yoffset=3 xadvance=20 page=0 chnl=15\n"
    "char id=86 x=20 y=2 width=9 height=14 xoffset=1 yoffset=2 xadvance=18\n"
    "kerning first=65 second=86 amount=-2\n"
    "chars count=2\n"
    "\n";

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = qor::game::Scene::create();
        qor::Machine::currentlyUpdatingScene = scene;
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        root = fs::temp_directory_path() / ("vellumar-fonts-" + std::to_string(getpid()));
        fs::create_directories(root);
        platform::Files::setDataDir(root.string());
    }
    void TearDown() override {
        qor::Engine::reset();
        platform::Files::reset();
        fs::remove_all(root);
    }
    // A font's files in the data folder: its table and a copy of a small page picture.
    void writeFont(const std::string& name, const std::string& table) {
        std::ofstream(root / (name + ".fnt")) << table;
        fs::copy_file(fs::path(VELLUMAR_FIXTURES) / "content" / "mini.png", root / (name + ".png"),
                      fs::copy_options::overwrite_existing);
    }
    // Builds a font without any file. The pixel height is set after parse, because parse takes it
    // from the table's size (32 in AV_TABLE) and would overwrite it. The page of 256 by 128 is
    // what glyph positions are divided by to give texture coordinates.
    static BitmapFont::Ptr parsed(const char* table, int pixelHeight = 64) {
        auto f = BitmapFont::create();
        f->parse(table);
        f->pixelHeight = pixelHeight;
        f->native = platform::BitmapData::create(256, 128);
        return f;
    }

    std::shared_ptr<qor::game::Scene> scene;
    fs::path root;
};

}  // namespace

TEST_F(FontTest, ReadsGlyphsAndKerningFromTheTable) {
    auto f = BitmapFont::create();
    f->parse(AV_TABLE);
    EXPECT_EQ(f->pixelHeight, 32);
    ASSERT_EQ(f->charData.size(), 2u);
    const auto& a = *f->charData.at(65);
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(a.y, 2);
    EXPECT_EQ(a.width, 10);
    EXPECT_EQ(a.height, 12);
    EXPECT_EQ(a.yOffset, 3);
    EXPECT_EQ(a.xAdvance, 20);
    // The pair is stored on its first glyph and looked up by the one that follows; a follower
    // without a pair gives 0.
    EXPECT_EQ(a.kerningBefore(86), -2);
    EXPECT_EQ(a.kerningBefore(85), 0);
    // The tallest glyph decides: V's 14 over A's 12.
    EXPECT_EQ(f->maxHeight, 14);
    EXPECT_EQ(f->glyph('A'), &a);

    // Lines that fit no rule, a kerning pair of a glyph never given and one naming no byte
    // change nothing, and grow nothing.
    f->parse("char x=5\nkerning first=66 second=65 amount=3\nkerning first=65 second=2000000000 amount=1\n"
             "chars id=7\nCHAR id=8\n");
    EXPECT_EQ(f->charData.size(), 2u);
    // Used as an index, 2000000000 would demand a huge table; 256 slots are enough for every byte
    // value.
    EXPECT_LE(f->charData.at(65)->kerning.size(), 256u);
}

TEST_F(FontTest, MeasuresWithAdvancesAndKerning) {
    auto f = parsed(AV_TABLE);
    // 20 - 2 + 18 is 36 font pixels, and size 32 on a 64-pixel font halves that to 18.
    EXPECT_EQ(f->textWidth("AV", 32), (20 - 2 + 18) * 0.5);
    // Kerning pairs are ordered: A-V has one, V-A has none, so nothing is taken off.
    EXPECT_EQ(f->textWidth("VA", 64), 18 + 20);
    // The two skipped bytes still part A from V, so the -2 of the pair is not applied: 38 and not
    // 36.
    EXPECT_EQ(f->textWidth("A\xC3\xA9V", 64), 20 + 18);  // bytes without glyph are skipped
    EXPECT_EQ(f->textWidth("??", 64), 0);
    EXPECT_EQ(f->textWidth("", 64), 0);
}

TEST_F(FontTest, LoadsTheFullFontWithItsSmallerCopies) {
    writeFont("face", AV_TABLE);
    // The smaller copy is found by the suffix _mip. Its table says 16 and that of the full font
    // 32, but load sets 64 and 32 regardless.
    writeFont("face_mip", "info size=16\nchar id=65 width=5 height=6 xadvance=10\n");
    auto f = BitmapFont::load("face");
    ASSERT_TRUE(f);
    EXPECT_TRUE(BitmapFont::loaded);
    EXPECT_EQ(f->pixelHeight, 64);  // whatever the table says
    ASSERT_TRUE(f->mip);
    EXPECT_EQ(f->mip->pixelHeight, 32);
    EXPECT_FALSE(f->mip->mip);
    EXPECT_EQ(f->mip->fontMipDivisor, 0);
    EXPECT_EQ(BitmapFont::defaultFont, f);
    auto page = f->getImage();
    // A second call returns the same picture object, not an equal new one.
    EXPECT_EQ(f->getImage(), page);
    EXPECT_EQ(page->native, f->native);
    EXPECT_EQ(page->getWidth(), f->native->width());
}

TEST_F(FontTest, OnlyALoadedFontBecomesTheDefault) {
    std::ofstream(root / "nopage.fnt") << AV_TABLE;  // a table whose page is missing
    writeFont("face", AV_TABLE);
    EXPECT_FALSE(BitmapFont::load("missing"));
    EXPECT_FALSE(BitmapFont::load("nopage"));
    // The flag tells only that a load was tried, so it can be true while there is no default font;
    // callers that need a font must look at defaultFont.
    EXPECT_TRUE(BitmapFont::loaded);  // a load was started
    EXPECT_FALSE(BitmapFont::defaultFont);

    // With no font at all, text measures 0 and draws nothing.
    EXPECT_EQ(qor::tools::ImageManager::textWidth("AV", "face", 32), 0);
    auto nothing = PrintedBitmapFont::create();
    nothing->create("AV", 32, -1);
    EXPECT_EQ(nothing->overrideWidth, 0);
    EXPECT_TRUE(nothing->extraVertices->empty());

    core::TraceCapture trace;
    // A spec is a font name followed by optional numbers: first the divisor, third the vertical
    // offset, fourth the size offset. 3.7 is cut to 3, and a bare name leaves them at 0. The spec
    // that cannot be loaded comes first, to show that init reports it and goes on with the rest.
    const std::vector<std::string> specs = {"missing,8,0,-40,3", "face,8,0,-40,3.7", "face2"};
    std::ofstream(root / "face2.fnt") << AV_TABLE;
    fs::copy_file(root / "face.png", root / "face2.png");
    BitmapFont::init(&specs);
    EXPECT_TRUE(trace.contains("Error loading font:missing,8,0,-40,3"));
    ASSERT_EQ(BitmapFont::fonts.size(), 2u);
    const auto& face = BitmapFont::fonts.at("face");
    // The first font that loads becomes the default; face2, loaded after it, does not replace it.
    EXPECT_EQ(BitmapFont::defaultFont, face);
    EXPECT_EQ(face->fontMipDivisor, 8);
    EXPECT_EQ(face->fontOffsetY, -40);
    EXPECT_EQ(face->fontSizeOffset, 3);
    const auto& bare = BitmapFont::fonts.at("face2");
    EXPECT_EQ(bare->fontMipDivisor, 0);
    EXPECT_EQ(bare->fontSizeOffset, 0);

    // An unknown name falls back to the default font.
    EXPECT_EQ(BitmapFont::forName("unknown"), face);
    // Measured with face: 36 font pixels times 32 / 64 is 18. The size offset of 3 plays no part
    // in this width.
    EXPECT_EQ(qor::tools::ImageManager::textWidth("AV", "unknown", 32), 18);
}

TEST_F(FontTest, InitWithoutSpecsLoadsTheDefaultFontOnce) {
    platform::Files::setDataDir(VELLUMAR_SOURCE_DIR "/data");
    BitmapFont::init();
    auto specs = BitmapFont::defaultFonts;
    ASSERT_TRUE(specs);
    EXPECT_EQ(*specs, std::vector<std::string>{"rexlia,4,0,-20,4"});
    BitmapFont::init();
    // Comparing the pointers shows that the second init keeps the list made by the first.
    EXPECT_EQ(BitmapFont::defaultFonts, specs);
    const auto& rexlia = BitmapFont::fonts.at("rexlia");
    ASSERT_TRUE(rexlia->mip && rexlia->mip->mip);
    // Each copy halves the height: 64, 32, 16.
    EXPECT_EQ(rexlia->mip->mip->pixelHeight, 16);
    EXPECT_EQ(rexlia->fontOffsetY, -20);

    const std::vector<std::string> game = {"rexlia,8,0,-40,3", "Pixelation,1,0,0,-25"};
    BitmapFont::init(&game);
    EXPECT_EQ(BitmapFont::fonts.at("Pixelation")->fontSizeOffset, -25);
    EXPECT_GT(qor::tools::ImageManager::textWidth("Vellumar", "rexlia", 32), 0);
}

TEST_F(FontTest, PrintedTextPicksTheLevelBySize) {
    auto full = parsed(AV_TABLE);
    // The full font serves sizes down to 64 / 8 = 8, and smaller ones go to the copies. The size
    // compared is the requested one less fontSizeOffset, so 11 counts as 8 and 10 as 7.
    full->fontMipDivisor = 8;
    full->fontSizeOffset = 3;
    auto small = parsed(AV_TABLE, 32);
    auto smallest = parsed(AV_TABLE, 16);
    full->mip = small;
    auto printed = full->createString("A", 11, 0);  // size 8: 64 / 8 is not above it
    EXPECT_EQ(printed->scale, 0.125);
    EXPECT_EQ(printed->font, full);
    printed->create("A", 10, 0);  // size 7: the smallest copy there is
    EXPECT_EQ(printed->scale, 7.0 / 32);
    small->mip = smallest;
    printed->create("A", 10, 0);
    EXPECT_EQ(printed->scale, 7.0 / 16);
    // The page has to change together with the scale, since a level's glyph positions are valid
    // only on its own page.
    EXPECT_EQ(printed->getImage(), smallest->getImage());
    EXPECT_TRUE(printed->extraOnly);
}

TEST_F(FontTest, PrintedGlyphQuads) {
    auto f = parsed("info size=64\nchar id=65 x=16 y=32 width=10 height=12 xoffset=2 yoffset=3 xadvance=20\n"
                    "char id=66 x=0 y=0 width=4 height=4 xadvance=6\nkerning first=65 second=66 amount=-4\n");
    f->fontOffsetY = -40;
    // With a divisor of 1, size 32 lies below the limit of 64, but there is no smaller copy, so
    // the full font is used at scale 0.5.
    f->fontMipDivisor = 1;
    auto printed = f->createString("A", 32, 0x11223344);
    // At scale 0.5 the left edge is 2 * 0.5 = 1 and the right (2 + 10) * 0.5 = 6. The top is (3 -
    // 40) * 0.5 = -18.5 and the bottom (3 + 12 - 40) * 0.5 = -12.5, so the font's vertical offset
    // is scaled along with the glyph.
    EXPECT_EQ(*printed->extraVertices, (std::vector<double>{1, -18.5, 6, -18.5, 6, -12.5, 1, -12.5}));
    EXPECT_EQ(*printed->extraUVs,
              (std::vector<double>{0.0625, 0.25, 0.1015625, 0.25, 0.1015625, 0.34375, 0.0625, 0.34375}));
    EXPECT_EQ(*printed->extraColors, std::vector<std::uint32_t>(4, 0x11223344u));
    // The width comes from the advance, 20 * 0.5, not from the glyph's 10 pixels; the height is
    // the tallest glyph, 12 * 0.5.
    EXPECT_EQ(printed->overrideWidth, 10);
    EXPECT_EQ(printed->overrideHeight, 6);

    printed->create("AB", 32, 0);
    // Two triangles per glyph, and the second glyph's indices are the first's plus 4. Creating
    // again replaces the old arrays instead of adding to them.
    EXPECT_EQ(*printed->extraIndices, (std::vector<int>{0, 2, 1, 2, 0, 3, 4, 6, 5, 6, 4, 7}));
    EXPECT_EQ((*printed->extraVertices)[8], (0 + 16) * 0.5);  // B's pen: 20 - 4 font pixels
    EXPECT_EQ(printed->overrideWidth, (20 - 4 + 6) * 0.5);

    printed->create("", 32, 0);
    EXPECT_TRUE(printed->extraVertices->empty());
    EXPECT_EQ(printed->overrideWidth, 0);
    // An empty text has no width but keeps the line height.
    EXPECT_EQ(printed->overrideHeight, 6);
}

TEST_F(FontTest, UpdateColoursTheTextFromAlphaAndTint) {
    auto f = parsed(AV_TABLE);
    auto printed = f->createString("AV", 64, 0x12345678);
    auto child = qor::game::Entity::create();
    printed->addChild(child, 5, 7);
    printed->alpha = 1;
    printed->tintr = 1;
    printed->tintg = 0.5;
    printed->tintb = 0;
    printed->position->x = 100;
    printed->update();
    // The bytes run alpha, blue, green, red from the top: 1 gives FF, 0 gives 00, 0.5 * 255 is cut
    // to 7F, and 1 gives FF. Two glyphs of four corners make 8 entries, and the colour given to
    // createString is gone.
    EXPECT_EQ(*printed->extraColors, std::vector<std::uint32_t>(8, 0xFF007FFFu));
    // The text has already passed its tint, position and scale on to the child, which is then
    // marked to skip its own update.
    EXPECT_TRUE(child->skipUpdate);
    EXPECT_EQ(child->tintg, 0.5);
    EXPECT_EQ(child->position->x, 105);
    EXPECT_EQ(child->scaleX, printed->scale);
}

// The pointer finds printed text over its laid-out width and height from its position, not
// over the font's page picture, which would hide what lies beside it from drags and clicks.
TEST_F(FontTest, PrintedTextIsUnderThePointerOnlyWhereItIsLaidOut) {
    auto f = parsed(AV_TABLE);
    auto printed = f->createString("AV", 64, 0);
    printed->position->setValues(100, 100);
    printed->setIsScreenCoordinates(true);
    printed->update();
    printed->preRender();
    EXPECT_EQ(printed->getTransformedWidth(), static_cast<int>(printed->overrideWidth));
    EXPECT_EQ(printed->getTransformedHeight(), static_cast<int>(printed->overrideHeight));
    // AV at size 64 is 36 wide and 14 high, so x 101 and 135 are over it while 99 and 138 are not.
    // The last point, (200, 160), lies within the 256 by 128 page if that were drawn from (100,
    // 100), and must still miss.
    const struct {
        int x, y;
        bool over;
    } cases[] = {{101, 101, true}, {100 + static_cast<int>(printed->overrideWidth) - 1, 101, true},
                 {99, 101, false}, {102 + static_cast<int>(printed->overrideWidth), 101, false}, {200, 160, false}};
    for (const auto& c : cases) {
        qor::InputManager::mouse->handleMouseMove(c.x, c.y);
        EXPECT_EQ(printed->getHelper()->mOverPixelCheck(), c.over) << c.x << "," << c.y;
    }
}
