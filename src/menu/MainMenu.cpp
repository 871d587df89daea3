/*
 * Runs the title screen on top of a battle scene, swapping sets of buttons and writing changed
 * options to the saved data. initialise() must come first: it fetches savedData and makes the
 * frame and the cover that later calls use without a test. Each set of buttons goes through
 * registerButtons(), which fades out the set before it. _update() then polls the buttons, copies
 * the sliders into savedData and lets takeOptions() save when something differs from the start of
 * the tick.
 */
#include "menu/MainMenu.h"

#include "menu/OnlineProfilePopup.h"

#include "core/Number.h"
#include "gui/SaveProblemNotify.h"
#include "gui/TickBox.h"
#include "base/SavedData.h"
#include "menu/HorizSlider.h"
#include "menu/SelectProfileMenu.h"
#include "menu/UpdateDisplay.h"
#include "platform/Lib.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/audio/AudioScene.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Image.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/livestore/LiveStore.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"

namespace menu {

using qor::Config;
using qor::resource::Resources;

namespace {
constexpr int OPTIONS_GAP = 28;  // between the option widgets: room for a slider's caption
constexpr int OPTION_CAPTION_COLOUR = static_cast<int>(0xffffffffu);
}  // namespace

// The Back button moves left as the window widens: x is 390 at a width of 800 and 166 at 1024.
double MainMenu::backx() { return 1190 - Config::gameWindowWidth; }

std::shared_ptr<MainMenu> MainMenu::create() {
    auto menu = std::make_shared<MainMenu>();
    menu->construct();
    return menu;
}

MainMenu::Sheets MainMenu::sheetsBeforeSetUp() {
    Sheets sheets;
    // These are the pictures that initialise(), addBackground(), button() and setupButtons() ask
    // for by name; the sliders' pictures are not among them.
    addSheetsOf(sheets, {"hexbacking.png", "mainframe.png", "button0002.png", "button-over0002.png",
                         "button-disabled0002.png", "mainmenu-logo.png"});
    addFieldSheets(sheets);
    addFightSheets(sheets);
    return sheets;
}

std::shared_ptr<MainMenu> MainMenu::current() {
    // Null when no scene is updating or when it is of another class, so callers test the result
    // before using it.
    return std::dynamic_pointer_cast<MainMenu>(qor::Machine::currentlyUpdatingScene);
}

// The live list, not a copy: erasing from it changes what the next save writes. It needs
// savedData, so it is valid only after initialise().
MainMenu::Profiles& MainMenu::profiles() { return savedData->profiles; }

void MainMenu::initialise() {
    UpdateDisplay::create();
    const std::vector<std::string> fonts = {"rexlia,8,0,-40,3", "Pixelation,1,0,0,-25"};
    qor::font::BitmapFont::init(&fonts);
    const auto store = qor::livestore::LiveStore::getSingleton();
    store->finishDelayedParsing();
    // The flag goes up before the object is asked for, and the code below uses savedData without a
    // null test.
    base::SavedData::available = true;
    savedData = base::SavedData::getSingleton();
    Config::windowWidth = Config::gameWindowWidth;
    Config::windowHeight = Config::gameWindowHeight;
    // The frame is made before the choice of first screen below, because setupButtons() lays its
    // column out through the frame's GUI helper.
    frame = qor::game::Entity::create();
    frame->setImage(Resources::getImage("mainframe.png"));
    frame->position->x = Config::gameWindowWidth / 2.0;
    frame->position->y = 300;
    frame->setLayerByName("AfterGUI");
    frame->setIsScreenCoordinates(true);
    // The first test that holds decides what the player sees. Only the last case shows the buttons
    // at once; the two folder notices leave that to their OK. Until then play, options and quit
    // are null, which is why _update() tests them.
    if (!savedData->inUse.empty())
        tellFolder(IN_USE_HEADING, savedData->inUse);
    else if (!savedData->unlocked.empty())
        tellFolder(UNLOCKED_HEADING, savedData->unlocked);
    else if (store->hasServerKey && !savedData->saveToLiveStore)
        OnlineProfilePopup::create();
    else
        setupButtons();
    BattleScene::initialise();
    fadeBacking = qor::game::Entity::create();
    fadeBacking->setImage(qor::flash::display::Image::create(64, 64, false, 0x000000));
    fadeBacking->position->x = gameWidth / 2.0;
    fadeBacking->position->y = gameHeight / 2.0;
    // Stretches the 64-unit black square over the whole game area: a width of 800 gives a scale of
    // 12.5. It starts opaque and _update() fades it.
    fadeBacking->scaleX = gameWidth / 64.0;
    fadeBacking->scaleY = gameHeight / 64.0;
    fadeBacking->setLayerByName("GUI");
    fadeBacking->setIsScreenCoordinates(true);
    fadeBacking->setAlpha(1);
    addBackground();
    // The backdrop came after the battle's own set-up decoded its pictures.
    preloadPictures();
}

void MainMenu::addBackground() {
    auto hex = qor::game::Entity::create();
    hex->setImage(Resources::getImage("hexbacking.png"));
    hex->position->x = Config::windowWidth / 2.0;
    hex->position->y = Config::windowHeight / 2.0;
    hex->setIsScreenCoordinates(true);
    hex->setLayerByName("GUI");
    hex->scaleX = Config::windowWidth / 800.0;
}

MainMenu::Ptr MainMenu::button(const std::string& text) {
    auto b = qor::game::Entity::create();
    b->setLayerByName("AfterGUI");
    b->setImage(Resources::getImage("button0002.png"));
    // A starting place only: setupButtons() lays its column out afterwards, and optionButtons()
    // places Back by itself.
    b->position->x = Config::gameWindowWidth / 2.0;
    b->position->y = 300;
    b->getHelper()->setupButton(text, "", Config::buttonFontSize, Config::buttonFontColor);
    b->button->displayDisabled = Resources::getImage("button-disabled0002.png");
    b->button->displayOver = Resources::getImage("button-over0002.png");
    return b;
}

void MainMenu::tellFolder(const std::string& heading, const std::string& text) {
    const auto notice = gui::SaveProblemNotify::create(heading, text);
    // The notice holds the menu weakly, so a callback still waiting does not keep the menu alive,
    // and an OK after the menu has gone does nothing.
    notice->onOk = [menu = std::weak_ptr<MainMenu>(self<MainMenu>())] {
        if (const auto shown = menu.lock()) shown->setupButtons();
    };
}

void MainMenu::setupButtons() {
    // Fresh buttons are made on each call, also on the way back from the options, so the fields
    // point at the new set while registerButtons() fades out the old one.
    play = button("Start");
    quit = button("Quit");
    options = button("Options");
    const std::vector<Ptr> column = {play, options, quit};
    auto gui = frame->getGUIHelper();
    gui->attachLayout(gui->vert({play, options, quit}), 0, layoutY);
    logo = qor::game::Entity::create();
    logo->position->x = (Config::gameWindowWidth - 800) / 2.0 + 400;
    logo->position->y = 0;
    logo->setImage(Resources::getImage("mainmenu-logo.png"));
    logo->setHandleY(-1);
    logo->setLayerByName("AfterGUI");
    logo->setIsScreenCoordinates(true);
    registerButtons(column);
}

void MainMenu::registerButtons(const std::vector<Ptr>& buttons) {
    // Every set shown is noted without being kept: buttons gone from the scene drop out.
    std::erase_if(allButtons, [](const std::weak_ptr<qor::game::Entity>& b) {
        const auto button = b.lock();
        return !button || button->_removed;
    });
    allButtons.insert(allButtons.end(), buttons.begin(), buttons.end());
    for (const auto& old : oldButtons)
        if (old) old->getGUIHelper()->fadeOut();
    // Remembered so that the next call can fade this set out. Null entries are allowed in it and
    // skipped by both loops.
    oldButtons = buttons;
    const int n = static_cast<int>(buttons.size());
    for (int i = 0; i < n; ++i) {
        if (!buttons[i]) continue;
        auto gui = buttons[i]->getGUIHelper();
        gui->fadeAlpha();
        // The first argument grows with the place in the list, which staggers the buttons: a set
        // of three gets 0, 5 and 10, and each gets 15 as the last argument. A null entry still
        // uses up its place.
        gui->fadeIn(5 * i, 0.05, 5 * n);
        gui->fadeSlide(100);
    }
}

std::vector<MainMenu::Ptr> MainMenu::optionButtons() {
    soundSlider = HorizSlider::create();
    // The sliders must start at the present volumes. _update() copies their values into savedData
    // from the next tick on, so a slider left at its initial 0 would silence the game and save
    // that.
    soundSlider->setValue(qor::audio::GameSound::globalSoundVolume);
    soundSlider->setTag("Sound Volume");
    musicSlider = HorizSlider::create();
    musicSlider->setValue(qor::audio::GameSound::globalMusicVolume);
    musicSlider->setTag("Music Volume");
    fullScreen = gui::TickBox::create();
    fullScreen->name = "Full Screen (requires restart)";
    fullScreen->_init();
    // The tick shows what the game is in; a click on it chooses how the next start opens.
    fullScreen->button->selected = Config::fullScreen;
    // Set together with the tick, because takeOptions() runs later in the same tick and would take
    // any difference for a click by the player.
    fullScreenShown = Config::fullScreen;
    fullScreen->setLayerByName("AfterGUI");
    if (fullScreen->children && !fullScreen->children->empty()) {
        const auto& caption = (*fullScreen->children)[0];
        caption->setLayerByName("AfterGUI");
        // In the sliders' white: the button colour is lost on the battle behind the menu.
        caption->getHelper()->setText(fullScreen->name, Config::buttonFontSize, OPTION_CAPTION_COLOUR);
    }
    auto gui = frame->getGUIHelper();
    // Each slider's caption stands above it: the gap between the widgets leaves it room, where
    // a tight column would lay a caption over the slider before it.
    gui->attachLayout(gui->vert({soundSlider, musicSlider, fullScreen}, OPTIONS_GAP), 0, layoutY);
    fullScreen->childOffsetX -= 96;
    back = button("Back");
    // Back stands outside the layout at its own place, but is registered with the others so that
    // it fades in and out with them.
    back->position->x = backx();
    back->position->y = backy;
    std::vector<Ptr> widgets = {soundSlider, musicSlider, fullScreen, back};
    registerButtons(widgets);
    return widgets;
}

// A key for comparing options within one tick, such as "true,0.5,0.8". An option missing from it
// would not cause a save when changed by itself.
std::string MainMenu::optionsText() const {
    return std::string(savedData->fullScreen ? "true" : "false") + "," + core::numberToText(savedData->soundVolume) +
           "," + core::numberToText(savedData->musicVolume);
}

void MainMenu::takeOptions(const std::string& before) {
    // Without a tick box the options have not been opened yet, so the player has changed nothing.
    if (!fullScreen || !fullScreen->button) return;
    // The saved option changes only when the player changes the tick: a game that runs in a
    // window only for --windowed keeps opening full screen.
    if (fullScreen->button->selected != fullScreenShown) {
        fullScreenShown = fullScreen->button->selected;
        savedData->fullScreen = fullScreenShown;
    }
    // Saves on each tick in which an option changed, so dragging a slider writes repeatedly and
    // holding it still does not.
    if (optionsText() == before) return;
    const bool saved = savedData->save();
    // A save that worked can still carry a note for the player; only one without a note passes
    // silently.
    if (saved && savedData->saveNote.empty()) return;
    if (const auto shown = saveNotice.lock(); shown && !shown->_removed) return;
    // One notice at a time: a slider dragged on a folder that takes no writes fails each tick.
    saveNotice = saved ? gui::SaveProblemNotify::create("Options Saved", savedData->saveNote)
                       : gui::SaveProblemNotify::create("Options Not Saved", savedData->saveProblem);
}

void MainMenu::_update() {
    // The sound system takes the values saved by earlier ticks, so a moved slider is heard from
    // the next tick.
    qor::audio::GameSound::globalSoundVolume = savedData->soundVolume;
    qor::audio::GameSound::globalMusicVolume = savedData->musicVolume;
    // Must be taken before the sliders are copied below; taken later, it would already hold their
    // new values and takeOptions() would see no change.
    const std::string before = optionsText();
    // One test covers both sliders, since optionButtons() makes the sound slider first. The
    // pointers stay set after Back, so their last values go on being copied.
    if (musicSlider) {
        savedData->soundVolume = soundSlider->getValue();
        savedData->musicVolume = musicSlider->getValue();
    }
    if (options && options->getHelper()->mHit()) optionButtons();
    if (quit && quit->getHelper()->mHit()) {
        // The program ends with this tick, which does nothing more: nothing is saved on the way.
        platform::Lib::exit();
        return;
    }
    if (back && back->getHelper()->mHit()) setupButtons();
    // The cover stays whole until ticks passes COVER_TICKS, then loses COVER_FADE of its alpha on
    // each tick.
    if (ticks > COVER_TICKS) fadeBacking->setAlpha(fadeBacking->alpha - COVER_FADE);
    playMusic();
    takeOptions(before);
    qor::audio::AudioScene::getSingleton()->update();
    BattleScene::_update();
    // The profile menu is registered as a set of one, so the column of three fades out as it
    // appears.
    if (play && play->button && play->button->mHit()) registerButtons({SelectProfileMenu::create()});
}

// Called every tick: the first call starts the theme, later calls wait for it to finish and then
// change to LOOP_MUSIC.
void MainMenu::playMusic() {
    const auto audio = qor::audio::AudioScene::getSingleton();
    if (!themePlayed) {
        themePlayed = true;
        audio->setMusic(THEME, false);
    } else if (audio->isMusicFinished(THEME)) {
        audio->setMusic(LOOP_MUSIC);
    }
}

void MainMenu::handlePop() {
    // Width alone decides what stays: anything not exactly 800 wide is removed, so an entity meant
    // to last here must have that width.
    for (const auto& e : *entities->allEntities)
        if (e->getWidth() != 800) e->remove();
    setupButtons();
    // Clearing the flag makes the next playMusic() start the theme again instead of carrying on
    // with the loop.
    themePlayed = false;
}

CORE_REGISTER(MainMenu) {
    CORE_ADD_FIELDS(MainMenu, play, quit, options, back, logo, frame, fadeBacking, fullScreen, fullScreenShown,
                    themePlayed, oldButtons, allButtons)
}

}  // namespace menu
