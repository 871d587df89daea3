// The cash change under the display's cash figure: one figure for changes close together,
// its sign and colour, and its fade and end.

#include "GuiWorld.h"

#include <limits>

#include "gui/CashAddedDisplay.h"
#include "gui/PlayerUserInterface.h"
#include "scenes/GameScene.h"

using gui::CashAddedDisplay;

namespace {

class CashChanges : public gui_test::GuiWorld {
protected:
    void SetUp() override {
        GuiWorld::SetUp();
        enter(scenes::GameScene::create());
        ui = gui::PlayerUserInterface::create();
    }
    std::shared_ptr<CashAddedDisplay> shown() const {
        for (const auto& e : *scene->entities->every<CashAddedDisplay>())
            if (!e->_removed) return std::static_pointer_cast<CashAddedDisplay>(e);
        return nullptr;
    }
    static std::string colourOf(const qor::game::Entity& e) { return e.vars->get("oldColor").toString(); }
    std::shared_ptr<gui::PlayerUserInterface> ui;
};

}  // namespace

TEST_F(CashChanges, ChangesCloseTogetherAddUpUnderTheCashFigure) {
    ui->createCashDisplay(1500);
    tick();
    auto display = shown();
    ASSERT_TRUE(display);
    EXPECT_EQ(textOf(*display), "+$1,500");
    const std::string white = colourOf(*display);
    EXPECT_EQ(display->position->x, ui->cashDisplay->position->x);
    EXPECT_EQ(display->position->y, ui->cashDisplay->position->y + 18);

    ui->createCashDisplay(-1650);
    tick();
    EXPECT_EQ(count<CashAddedDisplay>(), 1u);
    EXPECT_EQ(display->total, -150);
    EXPECT_EQ(textOf(*display), "-$150");
    EXPECT_NE(colourOf(*display), white) << "a loss is red";

    ui->createCashDisplay(150);
    tick();
    EXPECT_TRUE(display->isHidden()) << "nothing to show";
}

TEST_F(CashChanges, FadesAfterFiveSecondsAndGoesAfterSix) {
    ui->createCashDisplay(100);
    auto display = shown();
    struct Case {
        int update;
        double alpha;
    };
    int done = 0;
    for (const Case c : {Case{500, 1}, Case{550, 0.5}, Case{600, 0}}) {
        tick(c.update - done);
        done = c.update;
        EXPECT_NEAR(display->alpha, c.alpha, 1e-9) << c.update;
        EXPECT_FALSE(display->_removed) << c.update;
    }
    tick();
    EXPECT_TRUE(display->_removed) << "gone at update 601";

    ui->createCashDisplay(7);
    EXPECT_NE(shown(), nullptr);
    EXPECT_EQ(count<CashAddedDisplay>(), 1u) << "a fresh display after the last one went";
}

// The largest loss a balance can show (a fortune spent down past the bottom of the range)
// stops at the largest figure the display writes, whichever way it is reached.
TEST_F(CashChanges, TheLargestLossShowsTheLargestFigure) {
    for (const int second : {0, -5}) {
        ui->createCashDisplay(std::numeric_limits<int>::min());
        if (second) ui->createCashDisplay(second);
        tick();
        const auto display = shown();
        ASSERT_TRUE(display);
        EXPECT_EQ(textOf(*display), "-$2,147,483,647") << second;
        display->remove();
        tick();
    }
}
