/*
 * Checks that a Container keeps its children in drawing order, and that an Image knows its size,
 * its bitmap and which of its points count as hit. Children are drawn from first to last, so
 * moving one in the list changes what covers what. The container tests spell that order as
 * letters, taken from the list or from a log the children write while being drawn. The image tests
 * cover pictures with a bitmap of their own and frames of a sprite sheet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Trace.h"
#include "qor/flash/display/Container.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/SpriteSheet.h"

using qor::flash::display::Container;
using qor::flash::display::Image;
using qor::flash::display::ScreenEntity;

namespace {

class ContainerTest : public ::testing::Test {
protected:
    std::shared_ptr<Container> box = Container::create();
    std::vector<std::shared_ptr<ScreenEntity>> kids;  // w, x, y, z
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            kids.push_back(ScreenEntity::create());
            box->addChild(kids.back());
        }
    }
    // Spells the children by their place in kids, w for the first to z for the last. A child
    // listed twice gives its letter twice, and one that is not in kids gives none.
    std::string order() const {
        std::string s;
        for (const auto& c : box->children)
            for (std::size_t i = 0; i < kids.size(); ++i)
                if (kids[i] == c) s += static_cast<char>('w' + i);
        return s;
    }
};

TEST_F(ContainerTest, ReorderingOperations) {
    // Moving forward from the last place or back from the first changes nothing, which the cases
    // with 3 and 0 show.
    struct Case {
        void (Container::*op)(const std::shared_ptr<ScreenEntity>&);
        int which;
        const char* order;
    } cases[] = {
        {&Container::bringToFront, 1, "wyzx"},  // last: drawn over the others
        {&Container::pushToBack, 2, "ywxz"},    // first: drawn under the others
        {&Container::bringForward, 1, "wyxz"},
        {&Container::bringForward, 3, "wxyz"},
        {&Container::pushBack, 2, "wyxz"},
        {&Container::pushBack, 0, "wxyz"},
    };
    for (const auto& c : cases) {
        box->children.assign(kids.begin(), kids.end());
        (box.get()->*c.op)(kids[static_cast<std::size_t>(c.which)]);
        EXPECT_EQ(order(), c.order) << c.which;
    }
    auto stranger = ScreenEntity::create();
    box->bringToFront(stranger);
    EXPECT_EQ(box->children.back(), stranger);
    EXPECT_EQ(stranger->parent.lock(), box);
}

TEST_F(ContainerTest, AddingTwiceListsTwiceAndRemovalTakesTheFirst) {
    box->addChild(kids[0]);
    EXPECT_EQ(order(), "wxyzw");
    box->removeChild(kids[0]);
    EXPECT_EQ(order(), "xyzw");
    EXPECT_EQ(kids[0]->parent.lock(), nullptr);
    core::TraceCapture trace;
    auto stranger = ScreenEntity::create();
    box->removeChild(stranger);
    EXPECT_TRUE(trace.contains("removing a child from its non-parent"));
    EXPECT_EQ(order(), "xyzw");
    auto inner = Container::create();
    box->addChild(inner);
    EXPECT_EQ(box->containerChildren.size(), 1u);
    box->removeChild(inner);
    EXPECT_TRUE(box->containerChildren.empty());
}

// Notes its name when drawn, and may run an action then.
class Drawn : public ScreenEntity {
public:
    static std::shared_ptr<Drawn> make(std::string& log, char name) {
        auto d = std::make_shared<Drawn>();
        d->construct();
        d->log = &log;
        d->name = name;
        return d;
    }
    void render(double, double) override {
        *log += name;
        // whileDrawn is emptied before its action is called, so the action runs once and the
        // second drawing goes without it.
        if (whileDrawn) std::exchange(whileDrawn, nullptr)();
    }
    std::string* log = nullptr;
    char name = '?';
    std::function<void()> whileDrawn;
};

TEST(ContainerRender, ChildrenMayLeaveWhileTheContainerDraws) {
    auto box = Container::create();
    std::string log;
    std::vector<std::shared_ptr<Drawn>> kids;
    for (const char name : {'w', 'x', 'y', 'z'}) {
        kids.push_back(Drawn::make(log, name));
        box->addChild(kids.back());
    }
    // While x is being drawn it removes itself, w that is already drawn, and z that is still to
    // come. y must still get its turn although the list has shifted, and z must not.
    kids[1]->whileDrawn = [&] {
        box->removeChild(kids[1]);
        box->removeChild(kids[0]);
        box->removeChild(kids[3]);
    };
    box->render();
    EXPECT_EQ(log, "wxy");
    log.clear();
    box->render();
    EXPECT_EQ(log, "y");
}

TEST(Image, SizesBitmapsAndPowersOfTwo) {
    core::TraceCapture trace;
    auto empty = Image::create();
    EXPECT_TRUE(trace.messages().empty());
    EXPECT_EQ(empty->getWidth(), 0);
    EXPECT_TRUE(empty->invalid());
    EXPECT_FALSE(empty->id.empty());
    auto thin = Image::create(0, 5);  // only 0 by 0 skips the bitmap
    EXPECT_TRUE(trace.contains("creating bitmap of size: 0,5"));
    EXPECT_TRUE(trace.contains("BAD BITMAP 0,5,true"));
    EXPECT_TRUE(thin->invalid());
    auto real = Image::create(3, 2, true, static_cast<int>(0xFF00FF00u));
    EXPECT_FALSE(real->invalid());
    EXPECT_EQ(real->native->getPixel32(2, 1), 0xFF00FF00u);
    // The result is the smallest power of two that is not below n, with 2 as the least: 0 and 1
    // give 2, 1025 gives 2048.
    for (auto [n, p] : {std::pair{0, 2}, {1, 2}, {2, 2}, {3, 4}, {1024, 1024}, {1025, 2048}}) EXPECT_EQ(real->pow2(n), p) << n;
}

TEST(Image, PixelChecksAndBoundaries) {
    auto own = Image::create(40, 20, true, 0);  // fully transparent, but its own bitmap is not read
    own->whiteSpaceLeft = 2.5;
    own->whiteSpaceRight = 3.7;
    EXPECT_TRUE(own->pixelCheck(3, 1));
    EXPECT_FALSE(own->pixelCheck(2, 1));
    EXPECT_FALSE(own->pixelCheck(40 - 3.7, 1)) << "the inner box's right edge is outside";
    // Left, right, top, bottom. The inner box runs from 2.5 to 40 - 3.7 = 36.3; in whole pixels
    // the left edge goes down to 2 and the right one up to 37.
    EXPECT_EQ(own->getPixelBoundaries(), (std::vector<int>{2, 37, 0, 20}));

    auto sheet = qor::resource::SpriteSheet::create();
    sheet->native = platform::BitmapData::create(4, 4, true, 0);
    // An alpha of 1 out of 255 is already enough to count as a hit.
    sheet->native->setPixel32(1, 2, 0x01000000);
    auto frame = Image::create();
    frame->_width = 4;
    frame->_height = 4;
    frame->u0 = 0;
    frame->v0 = 0;
    frame->u1 = 4;
    frame->v1 = 4;
    frame->spriteSheet = sheet;
    EXPECT_TRUE(frame->pixelCheck(1, 2));
    EXPECT_FALSE(frame->pixelCheck(2, 1));
    // For a rotated frame the point (2, 1) is looked up at (1, 2) in the sheet.
    frame->rotated = true;
    EXPECT_TRUE(frame->pixelCheck(2, 1));
}

}  // namespace
