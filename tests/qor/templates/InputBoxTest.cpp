/*
 * Drives an InputBox through a kernel scene and checks the text field it keeps on the platform
 * root. The box makes that field during its first tick, so a test must tick before it reads
 * box->field; until then getText() answers from the stored initial text. Typing and key presses go
 * in as injected platform events, and the outcome is read back from the box or from the field.
 * Changes of format, visibility and position reach the field only on a later tick, which is why
 * most checks follow one.
 */
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/InputScript.h"
#include "platform/KeyCodes.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "qor/font/BitmapFont.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/templates/InputBox.h"

using qor::templates::InputBox;

namespace {

class InputBoxTest : public ::testing::Test {
protected:
    // The bitmap font is static state that outlives the fixture, so a font loaded by one test
    // would otherwise still be there in the next.
    void TearDown() override { qor::font::BitmapFont::reset(); }
    // One tick is an update and then a pre-render, so the tick counts in the tests are whole
    // rounds of both.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            world.scene->update();
            world.scene->preRender();
        }
    }
    // Sends the whole string as a single text event, so the filter and the length limit have to
    // cope with several characters at once.
    static void type(const std::string& text) {
        platform::Event e(platform::InputScript::TEXT_INPUT);
        e.text = text;
        platform::Lib::injectEvent(e);
    }
    // An index of -1 means the field is not a child of the current root. The box must have ticked
    // once, or there is no field to look up.
    static bool onRoot(const std::shared_ptr<InputBox>& box) {
        return platform::Lib::current()->getChildIndex(box->field) != -1;
    }
    kernel_test::KernelWorld world;
};

}  // namespace

TEST_F(InputBoxTest, AppliesItsSettingsToTheField) {
    auto box = InputBox::create("Cap<tain>", nullptr, 8, 268, 28);
    // Before the first update there is no field: the initial text and no size.
    EXPECT_EQ(box->getText(), "Cap<tain>");
    EXPECT_EQ(box->getWidth(), 0);
    EXPECT_EQ(box->getHeight(), 0);
    // With no field yet, the text is only stored, neither filtered nor cut: all 9 characters stay
    // until the first tick builds the field with its limit of 8.
    box->setText("Rook Vale");
    EXPECT_EQ(box->initialText, "Rook Vale");
    tick();
    ASSERT_TRUE(box->field);
    EXPECT_TRUE(box->editable);
    EXPECT_TRUE(onRoot(box));
    EXPECT_EQ(box->getText(), "Rook Val");  // cut to 8 characters
    EXPECT_EQ(box->getWidth(), 268);
    EXPECT_EQ(box->getHeight(), 28);

    // The literal is in two pieces because a "c" straight after \xA9 would be read as a further
    // hex digit of the escape.
    box->setText("a$b\xC3\xA9" "c");  // only the allowed characters stay
    EXPECT_EQ(box->getText(), "abc");
    tick(5);  // typing reaches the field once it shows
    type("<d>");
    tick();
    EXPECT_EQ(box->getText(), "abcd");
    // Four characters are already there, so of these seven only "efgh" fit under the limit of 8.
    type("efghijk");
    tick();
    EXPECT_EQ(box->getText(), "abcdefgh");
    platform::Event back(platform::Event::KEY_DOWN);
    back.keyCode = platform::KeyCodes::BACKSPACE;
    // No tick comes before the check, so the deletion has to happen while the event is being
    // injected.
    platform::Lib::injectEvent(back);
    EXPECT_EQ(box->getText(), "abcdefg");

    // A limit of 0 means unlimited, and the final false turns off the character filter that
    // removed the $ above.
    auto free = InputBox::create("a$b", nullptr, 0, 100, 20, false);
    tick();
    EXPECT_EQ(free->getText(), "a$b");  // no restriction, no limit
}

TEST_F(InputBoxTest, FormatFollowsSizeAndColourAtTheNextUpdate) {
    auto box = InputBox::create();
    tick();
    EXPECT_EQ(box->field->getTextFormat().size, 16);
    box->textSize = 18;
    // 0xffcbcbcb is too large for a signed int, so textColor holds a negative number; the format
    // must give back the same 32 bits as an unsigned value.
    box->textColor = static_cast<int>(0xffcbcbcbu);
    tick();
    EXPECT_EQ(box->field->getTextFormat().size, 18);
    EXPECT_EQ(box->field->getTextFormat().color, 0xffcbcbcbu);
    EXPECT_EQ(box->field->getTextFormat().font, "rexlia");
}

TEST_F(InputBoxTest, ShownOnlyWithItsParentAndItsInterfaceLayer) {
    auto backing = world.entity();
    auto box = InputBox::create();
    backing->addChild(box, -10, -5);
    tick(5);
    EXPECT_TRUE(box->field->visible);
    struct Case {
        const char* what;
        std::function<void()> hide, show;
    };
    // The cases share one box, so each show has to undo its hide completely before the next case
    // begins.
    const Case cases[] = {
        {"box hidden", [&] { box->hide(); }, [&] { box->show(); }},
        {"parent hidden", [&] { backing->hide(); }, [&] { backing->show(); }},
        {"another layer on top", [&] { world.scene->guiLayerPush(); }, [&] { world.scene->guiLayerPop(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.hide();
        tick();
        EXPECT_FALSE(box->field->visible);
        c.show();
        // Hiding takes effect within one tick, but coming back after a layer change takes five.
        tick(5);
        EXPECT_TRUE(box->field->visible);
    }
    // Just after a layer change the box waits until more than 4 ticks have passed.
    world.scene->guiLayerPush();
    // The pop puts the same layer back on top with no tick in between, yet the wait still starts
    // again.
    world.scene->guiLayerPop();
    tick(4);
    EXPECT_FALSE(box->field->visible);
    tick();
    EXPECT_TRUE(box->field->visible);
    // The field's corner follows the entity, which follows its parent.
    backing->position->x = 200;
    tick();
    // 200 from the parent plus the child's offset of -10.
    EXPECT_EQ(box->field->x, 190);
}

TEST_F(InputBoxTest, TypedTextIsDrawnWithTheBitmapFont) {
    platform::Files::setDataDir(VELLUMAR_SOURCE_DIR "/data");
    qor::font::BitmapFont::init();
    auto box = InputBox::create("abc");
    box->displayAsPassword = true;
    tick(6);
    auto printed = std::dynamic_pointer_cast<qor::font::PrintedBitmapFont>((*box->children)[0]);
    ASSERT_TRUE(printed);
    // Each glyph adds 8 numbers to extraVertices, so the three stars and the caret make 32.
    const auto glyphs = [&] { return printed->extraVertices->size() / 8; };
    EXPECT_EQ(glyphs(), 4u);  // "***" and the caret
    // The caret has blinked off by now, leaving 24 numbers for the stars.
    tick(InputBox::CARET_TICKS);
    EXPECT_EQ(glyphs(), 3u);
    box->hide();
    tick();
    EXPECT_TRUE(printed->isHidden());
}

TEST_F(InputBoxTest, RemovalTakesTheFieldOffTheRoot) {
    auto box = InputBox::create();
    tick();
    // The field must leave the root during the call itself, as no tick follows.
    box->remove();
    EXPECT_FALSE(onRoot(box));
    box->_removeRegardless();  // finds nothing more to do
    EXPECT_FALSE(onRoot(box));
}
