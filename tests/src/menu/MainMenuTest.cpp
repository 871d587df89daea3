// The main menu: the black cover, the music, the button sets (Start, Options, Back), the
// options' sliders and tick box and their saving, and the return to the menu.

#include <gtest/gtest.h>

#include "gui/TickBox.h"
#include "menu/HorizSlider.h"
#include "menu/OnlineProfilePopup.h"
#include "menu/SelectProfileMenu.h"
#include "qor/Config.h"
#include "qor/audio/AudioScene.h"
#include "qor/audio/Channel.h"
#include "qor/audio/GameSound.h"
#include "qor/livestore/LiveStore.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/plugins/Transition.h"
#include "src/menu/MenuWorld.h"

namespace menu_test {
namespace {

using menu::HorizSlider;
using menu::MainMenu;

// The cover loses 0.002 of alpha a tick once the wait is over: 0.998 after tick 201, and 0 after
// 500 such steps, at tick 700. The repeated subtraction gathers rounding error, so the values on
// the way are compared with a tolerance.
TEST_F(MenuWorld, TheCoverStaysBlackForTwoHundredTicksThenFadesOut) {
    open(0);
    tick(200);
    EXPECT_DOUBLE_EQ(menu->fadeBacking->alpha, 1);
    tick(1);
    EXPECT_NEAR(menu->fadeBacking->alpha, 0.998, 1e-9);
    tick(499);
    EXPECT_NEAR(menu->fadeBacking->alpha, 0, 1e-9);
    // Ten more steps would take alpha to about -0.02 if the fade did not stop; the exact
    // comparison shows that it rests at 0.
    tick(10);
    EXPECT_DOUBLE_EQ(menu->fadeBacking->alpha, 0);
}

TEST_F(MenuWorld, TheThemePlaysOnceThenTheGalaxyMusicLoops) {
    open(0);
    tick(1);
    const auto audio = qor::audio::AudioScene::getSingleton();
    EXPECT_EQ(audio->currentMusicName, MainMenu::THEME);
    EXPECT_FALSE(audio->musicLooping);
    tick(120);
    ASSERT_TRUE(audio->musicChannel);
    EXPECT_EQ(audio->currentMusicName, MainMenu::THEME) << "still playing";
    // Marking the channel as removed ends the theme without waiting out its length; the menu has
    // to notice this in its next tick.
    audio->musicChannel->_remove = true;  // the theme ends
    tick(1);
    EXPECT_EQ(audio->currentMusicName, MainMenu::LOOP_MUSIC);
    EXPECT_TRUE(audio->musicLooping);
    // The music object itself is compared, since a restart of the same track would leave the name
    // unchanged.
    const auto loop = audio->music;
    tick(5);
    EXPECT_EQ(audio->music, loop) << "asking again changes nothing";
}

TEST_F(MenuWorld, StartShowsTheProfilesAndBackBringsNewMainButtons) {
    open();
    // The old button and logo are held here because the menu puts new objects in these fields when
    // Back is clicked.
    const auto start = menu->play;
    const auto firstLogo = menu->logo;
    click(*start);
    ASSERT_EQ(count<menu::SelectProfileMenu>(), 1u);
    EXPECT_EQ(start->getGUIHelper()->getTransition()->fadingDirection, -1) << "the main buttons fade out";
    // Removal comes only when the fade has ended, so the button is still fading right after the
    // click and gone after these ticks.
    tick(40);
    EXPECT_TRUE(start->_removed);
    const auto list = find<menu::SelectProfileMenu>();
    click(*list->back);
    tick(40);
    EXPECT_NE(menu->play, start);
    EXPECT_NE(menu->logo, firstLogo);
    EXPECT_FALSE(menu->play->_removed);
    EXPECT_EQ(count<menu::SelectProfileMenu>(), 0u);
}

// The menu notes every button set it shows without keeping one alive once it has gone.
TEST_F(MenuWorld, ButtonSetsThatHaveGoneAreNotKeptAlive) {
    open();
    // A weak pointer, so that the test itself does not keep the first button alive.
    const std::weak_ptr<qor::game::Entity> firstStart = menu->play;
    // Several rounds are needed: a list that never dropped its dead entries would grow with each
    // and pass the bound below.
    for (int i = 0; i < 3; ++i) {
        click(*menu->options);
        tick(40);
        click(*menu->back);
        tick(40);
    }
    EXPECT_TRUE(firstStart.expired());
    EXPECT_LE(menu->allButtons.size(), 7u) << "at most the options fading out and the main buttons";
}

// With a store that knows the player's server key the menu first asks whether to put the
// profiles online: OK marks the saved data, writes it and brings up the menu's buttons.
TEST_F(MenuWorld, TheOnlineProfilesPromptsOkSavesAndGivesWayToTheButtons) {
    // The key must be known before the menu opens, because that is when it chooses between the
    // prompt and the buttons.
    qor::livestore::LiveStore::getSingleton()->hasServerKey = true;
    open();
    const auto prompt = find<menu::OnlineProfilePopup>();
    ASSERT_TRUE(prompt);
    EXPECT_FALSE(menu->play) << "the prompt stands in for the buttons";
    EXPECT_EQ(savedFile(), "");
    const int layer = menu->guiLayerNumber;
    click(*prompt->ok);
    EXPECT_TRUE(prompt->_removed);
    // The prompt's layer has to be given back when it closes, at once and without a tick.
    EXPECT_EQ(menu->guiLayerNumber, layer - 1);
    ASSERT_TRUE(menu->play);
    tick(30);
    EXPECT_FALSE(menu->play->_removed);
    EXPECT_TRUE(menu->savedData->saveToLiveStore);
    EXPECT_NE(savedFile(), "");
}

TEST_F(MenuWorld, TheSlidersFollowAPressNearTheirLineOnlyAfterTheButtonWasUp) {
    open();
    // The click is spelled out here because the button must stay down afterwards, with the pointer
    // where Options was.
    mouse().handleMouseMove(screenX(*menu->options), screenY(*menu->options));
    mouse().handleMouseDown();
    mouse().handleMouseClick(screenX(*menu->options), screenY(*menu->options));
    tick();
    ASSERT_TRUE(menu->soundSlider);
    const double before = menu->soundSlider->getValue();
    tick(40);  // still held from the click on Options
    EXPECT_DOUBLE_EQ(menu->soundSlider->getValue(), before);
    mouse().handleMouseUp();
    tick();
    auto& slider = *menu->soundSlider;
    const int y = screenY(slider);
    const int left = static_cast<int>(screenX(slider) - slider.gadgetWidth / 2);
    // A quarter of the way along the track should read 0.25; the casts to whole units shift the
    // pointer slightly, hence the tolerance.
    mouse().handleMouseMove(left + static_cast<int>(slider.gadgetWidth / 4), y);
    mouse().handleMouseDown();
    tick();
    EXPECT_NEAR(slider.getValue(), 0.25, 0.02);
    // The knob's offset counts from the middle of the slider, so at 0.25 it is minus a quarter of
    // the width.
    EXPECT_NEAR(slider.child->viewportX2, screenX(slider) + slider.gadget->childOffsetX, 1) << "the fill ends at the knob";
    // The button is still down and this spot would give 0.75, so an unchanged value shows that the
    // distance from the line stops the drag.
    mouse().handleMouseMove(left + static_cast<int>(slider.gadgetWidth * 3 / 4), y + 30);
    tick();
    EXPECT_NEAR(slider.getValue(), 0.25, 0.02) << "30 units off the line";
    mouse().handleMouseUp();
}

TEST_F(MenuWorld, SliderValuesAreClampedAndTheKnobStaysOnItsTravel) {
    open();
    click(*menu->options);
    auto& slider = *menu->musicSlider;
    const struct {
        double set, stored;
    } cases[] = {{-0.5, 0}, {0, 0}, {0.4, 0.4}, {1, 1}, {7, 1}};
    // Offsets run from minus half the width at 0 to plus half at 1: 0.4 gives -0.1 of the width,
    // and 7 is stored as 1, which leaves the knob at the right end.
    for (const auto& c : cases) {
        slider.setValue(c.set);
        EXPECT_DOUBLE_EQ(slider.getValue(), c.stored);
        EXPECT_DOUBLE_EQ(slider.gadget->childOffsetX, (c.stored - 0.5) * slider.gadgetWidth);
    }
}

TEST_F(MenuWorld, AChangedOptionIsSavedInTheNextTickAndDrivesTheSoundOneTickLater) {
    open();
    click(*menu->options);
    tick(40);
    EXPECT_EQ(savedFile(), "") << "nothing changed yet";
    menu->soundSlider->setValue(0.3);
    tick();
    EXPECT_DOUBLE_EQ(menu->savedData->soundVolume, 0.3);
    EXPECT_NE(savedFile(), "");
    // The first tick takes the slider's value into the saved data and writes the file; the sound's
    // global volume follows from there in the second.
    EXPECT_NE(qor::audio::GameSound::globalSoundVolume, 0.3);
    tick();
    EXPECT_DOUBLE_EQ(qor::audio::GameSound::globalSoundVolume, 0.3);

    // The box starts unticked although the saved option is true by default, so the first click
    // leaves both true and the second makes both false.
    ASSERT_FALSE(menu->fullScreen->button->selected) << "the game runs in a window";
    click(*menu->fullScreen);
    tick();
    EXPECT_TRUE(menu->savedData->fullScreen);
    click(*menu->fullScreen);
    tick();
    EXPECT_FALSE(menu->savedData->fullScreen);
    // Dropping the singleton makes the next call read the file again, so the values below come
    // from disk and not from memory.
    base::SavedData::_singleton = nullptr;
    EXPECT_FALSE(base::SavedData::getSingleton()->fullScreen) << "in save.dat";
    EXPECT_DOUBLE_EQ(base::SavedData::getSingleton()->soundVolume, 0.3);
}

// The Full Screen tick shows what the game is in, whatever the saved option says (a start with
// --windowed runs in a window while the option stays full screen); opening the options and
// leaving them untouched changes nothing on disk.
TEST_F(MenuWorld, TheFullScreenTickShowsWhatTheGameIsIn) {
    for (const bool running : {false, true}) {
        // The fixture is already set up on entering the test, so each pass tears it down first;
        // the last one is left for the framework to tear down.
        TearDown();
        SetUp();
        qor::Config::fullScreen = running;
        open();
        // In the windowed pass the option and the running state differ, which shows which of them
        // the tick follows.
        ASSERT_TRUE(menu->savedData->fullScreen) << "full screen is the saved default";
        click(*menu->options);
        tick(40);
        EXPECT_EQ(menu->fullScreen->button->selected, running) << (running ? "full screen" : "in a window");
        EXPECT_TRUE(menu->savedData->fullScreen);
        EXPECT_EQ(savedFile(), "") << "nothing written";
    }
}

TEST_F(MenuWorld, OptionsThenBackKeepsTheValuesAndTheMainButtons) {
    open();
    click(*menu->options);
    tick(40);
    menu->musicSlider->setValue(0.6);
    // No tick is asked for between the change and Back, so the new value must reach the saved data
    // even though the options are on their way out.
    click(*menu->back);
    tick(40);
    EXPECT_FALSE(menu->play->_removed);
    EXPECT_TRUE(menu->musicSlider->_removed);
    EXPECT_DOUBLE_EQ(menu->savedData->musicVolume, 0.6);
}

TEST_F(MenuWorld, ReturningToTheMenuKeepsOnlyFullWidthPicturesAndReplaysTheTheme) {
    open();
    const auto oldStart = menu->play;
    // A copy of the list, taken first, because handlePop removes entities and adds new ones that
    // must not be judged here.
    const auto before = *menu->entities->allEntities;
    menu->handlePop();
    // An entity 800 wide must stay and one of any other width must go, so both halves of the rule
    // are checked at once.
    for (const auto& e : before) EXPECT_EQ(e->_removed, e->getWidth() != 800) << e->getClass().name();
    EXPECT_TRUE(oldStart->_removed);
    EXPECT_FALSE(menu->play->_removed) << "new buttons";
    EXPECT_FALSE(menu->themePlayed);
}

}  // namespace
}  // namespace menu_test
