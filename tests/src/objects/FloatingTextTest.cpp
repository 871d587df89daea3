// Floating notices and counters: the notice held in screen coordinates, its rise and fade
// by its life, the counters' texts and what they give the player, floaters made at one place
// standing apart and unseen under a prompt, and the blinking warning.

#include "ObjectsWorld.h"

#include "definitions/character/PlayerDefinition.h"
#include "gui/LevelUpNotify.h"
#include "objects/CashCounter.h"
#include "objects/ExperienceCounter.h"
#include "objects/TextNotifier.h"
#include "objects/Warning.h"

using objects::TextNotifier;

namespace {

class FloatingTexts : public objects_test::ObjectsWorld {};

}  // namespace

TEST_F(FloatingTexts, ANoticeStaysWhereItWasShownOnTheScreen) {
    moveCamera(100, 50);
    const auto notice = TextNotifier::create("Hit", 500, 300);
    EXPECT_EQ(notice->position->x, 400);
    EXPECT_EQ(notice->position->y, 250);
    EXPECT_TRUE(notice->getIsScreenCoordinates());
    moveCamera(700, 0);
    tick();
    EXPECT_EQ(notice->position->x, 400);
}

TEST_F(FloatingTexts, ANoticeRisesAndFadesOverItsLife) {
    struct Case {
        int life;
        double rise;
    };
    for (const Case c : {Case{200, 0.2}, Case{500, 0.08}}) {
        const auto notice = TextNotifier::create("Hit", 0, 100);
        notice->life = c.life;
        tick(100);
        EXPECT_NEAR(notice->position->y, 100 - 100 * c.rise, 1e-9) << c.life;
        EXPECT_EQ(notice->alpha, 1) << c.life << ": opaque for 100 ticks";
        tick(c.life - 101);
        EXPECT_FALSE(notice->_removed) << c.life;
        EXPECT_GT(notice->alpha, 0) << c.life;
        EXPECT_LT(notice->alpha, 0.02) << c.life;
        tick(2);
        EXPECT_TRUE(notice->_removed) << c.life << ": gone once faded";
    }
}

TEST_F(FloatingTexts, CountersShowAndGiveWhatTheyCount) {
    auto& player = *world->player;
    const int xpBefore = player.experience;
    EXPECT_EQ(textOf(*objects::ExperienceCounter::create(25)), "+25 XP");
    EXPECT_EQ(player.experience, xpBefore + 25);
    EXPECT_EQ(textOf(*objects::ExperienceCounter::create(-5)), "+-5 XP");
    EXPECT_EQ(textOf(*objects::ExperienceCounter::create(0)), "+0 XP");

    player.money = 10;
    const auto cash = objects::CashCounter::create(1234567);
    EXPECT_EQ(textOf(*cash), "$1,234,567");
    EXPECT_EQ(player.money, 1234577);
    cash->position->y = 300;
    tick(100);
    EXPECT_EQ(cash->position->y, 250);
    tick(99);
    EXPECT_FALSE(cash->_removed);
    tick(2);
    EXPECT_TRUE(cash->_removed);
}

// A ship that breaks up while its bay was firing puts "Interrupted!" twice and its experience
// at one place; each stands clear of the words of those made before it, however they rise.
// While a prompt stands over the scene (the battle's end, a level reached) none is seen.
TEST_F(FloatingTexts, FloatersMadeAtOnePlaceStandApartAndHideUnderAPrompt) {
    moveCamera(40, 0);
    std::vector<std::shared_ptr<objects::Floater>> floaters = {TextNotifier::create("Interrupted!", 140, 30),
                                                               TextNotifier::create("Interrupted!", 150, 36)};
    const auto xp = objects::ExperienceCounter::create(850);
    xp->position->x = 150;
    xp->position->y = 30;
    floaters.push_back(xp);
    for (const int ticks : {1, 60, 100}) {
        tick(ticks);
        std::vector<objects::Floater::Box> boxes(floaters.size());
        for (std::size_t i = 0; i < floaters.size(); ++i) ASSERT_TRUE(floaters[i]->wordsBox(boxes[i]));
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << "floaters " << j << " and " << i << " after " << ticks;
    }
    const auto prompt = gui::LevelUpNotify::create();
    tick();
    for (const auto& f : floaters) EXPECT_TRUE(f->isHidden()) << "not drawn over the prompt's words";
    prompt->remove();
    prompt->remove();  // the second call takes it away at once
    tick();
    for (const auto& f : floaters) EXPECT_FALSE(f->isHidden());
}

TEST_F(FloatingTexts, AWarningBlinksDimAndFull) {
    const auto warning = objects::Warning::create("Low Fuel");
    EXPECT_EQ(warning->alpha, 0);
    std::vector<std::pair<int, double>> seen;
    for (int t = 1; t <= 150; ++t) {
        tick();
        if (t == 49 || t == 50 || t == 99 || t == 100 || t == 150) seen.emplace_back(t, warning->alpha);
    }
    const std::vector<std::pair<int, double>> expected{{49, 0.4}, {50, 1}, {99, 1}, {100, 0.4}, {150, 1}};
    EXPECT_EQ(seen, expected);
}

TEST_F(FloatingTexts, AWarningRedrawsOnlyANewText) {
    const auto warning = objects::Warning::create("Low Fuel", 20);
    const auto printed = warning->pbf;
    ASSERT_TRUE(printed);
    warning->vars->set("oldText", core::Dynamic("marker"));
    warning->setText("Low Fuel");
    EXPECT_EQ(textOf(*warning), "marker") << "the same text is not drawn again";
    warning->setText("Low Health");
    EXPECT_EQ(textOf(*warning), "Low Health");
    EXPECT_EQ(warning->vars->get("oldSize").asInt(), 20);
    const auto empty = objects::Warning::create();
    tick(60);
    EXPECT_EQ(empty->alpha, 1) << "a warning of nothing still blinks";
}
