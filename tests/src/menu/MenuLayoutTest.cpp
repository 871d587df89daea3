// The main menu's screens as a player sees them, headless on the game's own pictures, each
// written to build/ for a person to look at: the menu over its demonstration battle, the
// captain list, the new-captain dialog and the options. Their texts lie inside the frame.

#include <gtest/gtest.h>

#include <algorithm>

#include "dialog/DialogPromptStageDisplay.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "dialog/DialogPromptStageDisplayTalk.h"
#include "gui/SaveProblemNotify.h"
#include "menu/CreateProfileMenu.h"
#include "menu/HorizSlider.h"
#include "battle/CapitalShip.h"
#include "core/PlainRandom.h"
#include "qor/Config.h"
#include "qor/game/EntityLayer.h"
#include "menu/SelectProfileMenu.h"
#include "platform/Lib.h"
#include "support/Screenshot.h"
#include "support/TextBounds.h"
#include "src/menu/MenuWorld.h"

namespace menu_test {
namespace {

class MenuLayout : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        // Every sheet, as the loader leaves them: the demonstration battle draws its ships too.
        qor::resource::SpriteSheetCollection::create();
        // The tables again, read as the game reads them after the loader, with every sheet
        // there: the hulls take their pictures.
        base::WorldData::_singleton = nullptr;
        base::WorldData::getSingleton();
    }
    // One more tick through the machine's timer, which draws the frame, then the picture.
    void shoot(const std::string& name) {
        qor::Machine::setClock([this] { return clockMs; });
        machine->activate();
        clockMs += 10;
        machine->handleTimer();
        ASSERT_TRUE(support::screenshot(name)) << platform::Lib::lastError();
    }
    void textsInsideTheFrame() const {
        for (const auto& t : support::laidOutTexts(*menu)) EXPECT_TRUE(support::window().contains(t.box)) << t;
    }
    static int layerIndex(const std::string& name) {
        const auto& order = qor::Config::zOrder;
        return static_cast<int>(std::find(order.begin(), order.end(), name) - order.begin());
    }
    static int layerIndex(const qor::game::Entity& e) {
        const auto layer = e.layer.lock();
        return layerIndex(layer ? layer->name : "");
    }
    int clockMs = 0;
};

// The demonstration behind the menu flies hulls too large for the rows above its own ship: on
// several seeds, from when the formation has flown in, no two of the enemy's hulls cover each
// other and none covers the ship they fight. A hull's box holds its faint outermost pixel, drawn
// at the game's size: boxes that meet within a unit do not show it.
TEST_F(MenuLayout, TheDemonstrationsHullsKeepApart) {
    const auto inner = [](support::Box b) {
        return support::Box{b.left + 0.5, b.top + 0.5, b.right - 0.5, b.bottom - 0.5};
    };
    for (const unsigned seed : {1u, 3u, 5u}) {
        if (menu) {
            TearDown();
            SetUp();
        }
        core::PlainRandom::seed(seed);
        open(600);
        for (int t = 600; t < 1500; t += 10) {
            tick(10);
            std::vector<support::Box> hulls;
            for (const auto& ship : menu->allShips)
                if (ship->side == 1 && !ship->_removed && !ship->dying) hulls.push_back(inner(support::boundsOf(*ship, *menu)));
            const auto own = inner(support::boundsOf(*menu->playerShip, *menu));
            for (std::size_t i = 0; i < hulls.size(); ++i) {
                ASSERT_FALSE(hulls[i].overlaps(own)) << "seed " << seed << ", tick " << t << ": " << hulls[i] << " over " << own;
                for (std::size_t j = i + 1; j < hulls.size(); ++j)
                    ASSERT_FALSE(hulls[i].overlaps(hulls[j])) << "seed " << seed << ", tick " << t << ": " << hulls[i] << " " << hulls[j];
            }
        }
    }
}

TEST_F(MenuLayout, TheMenuOverItsDemonstrationBattle) {
    open(720);
    shoot("menu-layout.png");
    textsInsideTheFrame();
    click(*menu->play);
    tick(60);
    ASSERT_EQ(count<menu::SelectProfileMenu>(), 1u);
    shoot("menu-captains.png");
    textsInsideTheFrame();
    const auto list = find<menu::SelectProfileMenu>();
    click(*list->playButtons.back());
    tick(60);
    ASSERT_EQ(count<menu::CreateProfileMenu>(), 1u);
    shoot("menu-new-captain.png");
    textsInsideTheFrame();
    // The title does not hide the name being typed nor the captain's lines.
    const auto creation = find<menu::CreateProfileMenu>();
    const auto title = support::boundsOf(*menu->logo, *menu);
    const auto lines = support::textsUnder(support::laidOutTexts(*menu), *creation);
    ASSERT_GE(lines.size(), 3u);
    for (const auto& t : lines) {
        if (!t.box.overlaps(title)) continue;
        EXPECT_GT(layerIndex(t.layer), layerIndex("AfterGUI")) << t;
    }
}

// The menu's notices stand below the logo, whose letters would cover their captions, on a
// backing that hides the captains' list under them, and each answer's label stands in the
// middle of its wide button (build/menu-notice-*.png).
TEST_F(MenuLayout, TheMenusNoticesStandBelowTheLogoOverTheListWithTheirAnswersCentred) {
    struct Case {
        const char* shot;
        const char* title;
        const char* ok;
        const char* other;
    } cases[] = {{"menu-notice-damaged.png", "Saved Game Damaged", "OK", ""},
                 {"menu-notice-unsaved.png", "Captain Not Saved", "Play unsaved", "Back"}};
    // Over the captains' list, where a damaged file is told.
    open(720);
    click(*menu->play);
    tick(60);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto notice = gui::SaveProblemNotify::create(c.title, "The game could not be saved in /tmp/a/b: Not a directory.",
                                                           c.ok, c.other);
        tick(60);
        shoot(c.shot);
        textsInsideTheFrame();
        const auto logo = support::boundsOf(*menu->logo, *menu);
        // The notice's boxes and answers are entities of their own, not its children.
        const auto all = support::laidOutTexts(*menu);
        std::vector<support::LaidOutText> texts;
        for (const auto& talk : notice->display->talkDisplay) {
            const auto under = support::textsUnder(all, *talk);
            texts.insert(texts.end(), under.begin(), under.end());
        }
        for (const auto& option : notice->display->optionDisplay) {
            const auto under = support::textsUnder(all, *option);
            texts.insert(texts.end(), under.begin(), under.end());
        }
        ASSERT_GE(texts.size(), 3u);
        for (const auto& t : texts) EXPECT_FALSE(t.box.overlaps(logo)) << t << " under the logo " << logo;
        // Not a corner of a captain's row shows round the notice: its backing fills the frame
        // above every row and text of the list.
        const auto backing = notice->conceptBacking;
        ASSERT_TRUE(backing && backing->getImage());
        EXPECT_TRUE(support::boundsOf(*backing, *menu).contains(support::window(), 1));
        EXPECT_NEAR(backing->alpha, 1, 0.01);
        const auto list = find<menu::SelectProfileMenu>();
        ASSERT_FALSE(list->profiles.empty());
        auto listed = support::textsUnder(all, *list);
        for (const auto& row : list->profiles) {
            EXPECT_LT(layerIndex(*row), layerIndex(*backing));
            const auto under = support::textsUnder(all, *row);
            listed.insert(listed.end(), under.begin(), under.end());
        }
        ASSERT_GE(listed.size(), 3u) << "the empty list's note, New and Back";
        for (const auto& t : listed) EXPECT_LT(layerIndex(t.layer), layerIndex(*backing)) << t;
        for (const auto& answer : {notice->ok, notice->other}) {
            if (!answer) continue;
            const auto button = support::boundsOf(*answer, *menu);
            const auto label = support::textsUnder(texts, *answer->text);
            ASSERT_EQ(label.size(), 1u);
            EXPECT_NEAR((label[0].box.left + label[0].box.right) / 2, (button.left + button.right) / 2, 3) << label[0];
            EXPECT_NEAR((label[0].box.top + label[0].box.bottom) / 2, (button.top + button.bottom) / 2, 3) << label[0];
        }
        notice->remove();
        tick(60);
    }
}

TEST_F(MenuLayout, TheOptions) {
    open(720);
    click(*menu->options);
    tick(60);
    shoot("menu-options.png");
    textsInsideTheFrame();
    // No caption lies on a slider: each stands in the gap above its own.
    const auto texts = support::laidOutTexts(*menu);
    for (const auto& slider : {menu->soundSlider, menu->musicSlider}) {
        const auto track = support::boundsOf(*slider->child, *menu);
        const auto captions = support::textsUnder(texts, *slider);
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_LT(captions[0].box.bottom, track.top) << captions[0];
        for (const auto& t : texts) EXPECT_FALSE(t.box.overlaps(track)) << t << " on " << track;
    }
}

}  // namespace
}  // namespace menu_test
