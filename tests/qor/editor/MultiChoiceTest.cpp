// The paged chooser of the load panel, in the editor scene that steps it.

#include "qor/editor/EditorWorld.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/templates/MultiChoice.h"

using qor::templates::MultiChoice;

namespace editor_test {

namespace {

// Checks a chooser that lays ten rows around its own centre, shows a busy sign until it is given
// its texts, and splits more than ten texts into pages. The fixture fixes the row height through a
// made-up sprite sheet, builds a chooser in the editor scene and drives it with simulated clicks.
// A test that compares row positions must call rowsOfHeight before chooser, since the rows are
// already placed when chooser returns.
class MultiChoiceTest : public EditorWorld {
protected:
    // The rows' picture made h units high (a sheet loaded after the interface sheet wins).
    void rowsOfHeight(int h) {
        const std::string px = std::to_string(h);
        // The height goes into frame, spriteSourceSize and sourceSize alike, because an untrimmed
        // frame has the same size in all three. It is also part of the sheet's name, so heights 40
        // and 45 load as separate sheets.
        qor::resource::SpriteSheetCollection::ssc->loadSheetFromText(
            "rows" + px,
            "{\"frames\":{\"multichoiceempty.png\":{\"frame\":{\"x\":0,\"y\":0,\"w\":640,\"h\":" + px +
                "},\"rotated\":false,\"trimmed\":false,\"spriteSourceSize\":{\"x\":0,\"y\":0,\"w\":640,\"h\":" + px +
                "},\"sourceSize\":{\"w\":640,\"h\":" + px + "}}},\"meta\":{\"image\":\"interface.png\"}}");
    }
    std::shared_ptr<MultiChoice> chooser() {
        settle();
        qor::Machine::currentlyUpdatingScene = editor;
        auto mc = MultiChoice::create();
        mc->setLayer(editor->frontLayer);
        mc->position->setValues(480, 300);
        mc->initialise();
        return mc;
    }
    static std::vector<std::string> texts(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back("Pack " + std::to_string(i + 1));
        return out;
    }
    void click(const std::shared_ptr<qor::game::Entity>& e) {
        // The entity's position is its centre; the cast drops any fraction, so 97.5 is pressed at
        // 97.
        press(static_cast<int>(e->position->x), static_cast<int>(e->position->y));
        tick();
        release();
        tick();
    }
    static std::vector<double> ys(const std::vector<std::shared_ptr<qor::game::Entity>>& list) {
        std::vector<double> out;
        for (const auto& e : list) out.push_back(e->position->y);
        return out;
    }
    static int shown(const MultiChoice& mc) {
        int n = 0;
        for (const auto& option : mc.options) n += option->isHidden() ? 0 : 1;
        return n;
    }
};

}  // namespace

TEST_F(MultiChoiceTest, TenRowsStackedOnTheChooserAndTheBusySignUntilTheTextsArrive) {
    rowsOfHeight(40);
    auto mc = chooser();
    ASSERT_EQ(mc->optionBacking.size(), 10u);
    // Ten rows of 40 make a column of 400 centred on y 300, so it runs from 100 to 500 and the
    // first row's centre is 100 + 20 = 120.
    EXPECT_EQ(ys(mc->optionBacking), (std::vector<double>{120, 160, 200, 240, 280, 320, 360, 400, 440, 480}));
    for (const auto& row : mc->optionBacking) EXPECT_EQ(row->position->x, 480);
    ASSERT_TRUE(mc->loadingIcon);
    EXPECT_EQ(mc->loadingIcon->position->x, 480);
    EXPECT_EQ(mc->loadingIcon->position->y, 300);
    EXPECT_EQ(mc->getSelected(), -1);

    // Holds the sign past createOptions, which clears the chooser's own pointer to it.
    const auto busy = mc->loadingIcon;
    mc->createOptions(texts(10));
    EXPECT_TRUE(busy->_removed);
    EXPECT_FALSE(mc->loadingIcon);
    EXPECT_EQ(ys(mc->options), ys(mc->optionBacking));
    EXPECT_EQ(shown(*mc), 10);
    EXPECT_FALSE(mc->next);
    EXPECT_FALSE(mc->last);
    EXPECT_EQ(mc->getSelected(), 0);
    tick();
    click(mc->options[3]);
    EXPECT_EQ(mc->getSelected(), 3);
}

TEST_F(MultiChoiceTest, ElevenTextsMakeTwoPagesTurnedByButtonsThatAClickReachesOneAtATime) {
    rowsOfHeight(40);
    auto mc = chooser();
    mc->createOptions(texts(11));
    ASSERT_EQ(mc->optionsPages.size(), 2u);
    EXPECT_TRUE(mc->options[10]->isHidden());
    // Index 10 is the first entry of the second page, so it stands where option 0 does and has to
    // stay hidden until the page is turned.
    EXPECT_EQ(mc->options[10]->position->y, 120);
    ASSERT_TRUE(mc->next);
    ASSERT_TRUE(mc->last);
    const auto box = [](const qor::game::Entity& e) {
        return std::vector<double>{e.position->x - e.getWidth() / 2, e.position->x + e.getWidth() / 2,
                                   e.position->y - e.getHeight() / 2};
    };
    const auto next = box(*mc->next), last = box(*mc->last);
    EXPECT_LT(last[1], next[0]) << "apart";
    EXPECT_GE(next[2], 500) << "below the column";
    tick();
    // Each direction is clicked twice: the second click finds no further page and must change
    // nothing.
    const struct {
        bool next;
        int page;
        int shown;
    } steps[] = {{true, 1, 1}, {true, 1, 1}, {false, 0, 10}, {false, 0, 10}};
    for (const auto& step : steps) {
        click(step.next ? mc->next : mc->last);
        EXPECT_EQ(mc->currentPage, step.page);
        EXPECT_EQ(shown(*mc), step.shown);
    }
    EXPECT_EQ(mc->getSelected(), 0) << "the choice survives page turns";
}

TEST_F(MultiChoiceTest, OptionsStandAtWholeUnitsOverRowsThatNeedNot) {
    rowsOfHeight(45);
    auto mc = chooser();
    // The column is 450 high and starts at 300 - 225 = 75, so the first centre is 75 + 22.5 =
    // 97.5; the option over it stands at 97.
    EXPECT_EQ(mc->optionBacking[0]->position->y, 97.5);
    EXPECT_EQ(mc->optionBacking[1]->position->y, 142.5);
    mc->createOptions(texts(2));
    EXPECT_EQ(ys(mc->options), (std::vector<double>{97, 142}));
}

TEST_F(MultiChoiceTest, AnEmptyListOrNoneAtAllLeavesNothingBehindWhenRemoved) {
    auto empty = chooser();
    // A copy of the list, so the rows can still be examined whatever remove does to the chooser's
    // own.
    const auto rows = empty->optionBacking;
    empty->createOptions({});
    EXPECT_TRUE(empty->options.empty());
    EXPECT_EQ(empty->getSelected(), -1);
    EXPECT_FALSE(empty->next);
    empty->remove();
    for (const auto& row : rows) EXPECT_TRUE(row->_removed);

    // This chooser never gets createOptions, so its busy sign is still up when it is removed and
    // has to go with it.
    auto waiting = chooser();
    const auto busy = waiting->loadingIcon;
    waiting->remove();
    EXPECT_TRUE(busy->_removed);
    EXPECT_TRUE(waiting->optionBacking[9]->_removed);
}

}  // namespace editor_test
