#include "menu/CreateProfileMenu.h"

#include <cctype>

#include "core/RandomAside.h"
#include "definitions/Quotes.h"
#include "dialog/Portrait.h"
#include "menu/MainMenu.h"
#include "menu/SelectFreeTradeMenu.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"

namespace menu {

using qor::Config;
using qor::Key;
using qor::resource::Resources;
using qor::tools::HumanReadable;

namespace {
constexpr int LINE_FEED = 10;
constexpr int DESCRIPTION_WIDTH = 340;
constexpr double PORTRAIT_SCALE = 2.2;  // the framed portrait about 240 units tall
constexpr double PORTRAIT_X = -160;     // left of the name and the words about the captain
// The panel reaches up under the menu's title, which lies on "AfterGUI": it is drawn over the
// title so that the name being typed and the captain's lines are not hidden behind it.
const char* const DIALOG_LAYER = "AfterAfterGUI";
}  // namespace

std::shared_ptr<CreateProfileMenu> CreateProfileMenu::create() {
    auto m = std::make_shared<CreateProfileMenu>();
    m->construct();
    return m;
}

void CreateProfileMenu::construct() {
    name.clear();
    curPortrait = 8;
    portraits = {"alien", "bounty_hunter", "fringer", "noble", "old_man", "priest", "soldier", "young_man", "derader"};
    InterfaceBase::construct();
    if (const auto s = getScene()) s->guiLayerPush();
    setLayerByName(DIALOG_LAYER);
    setImage(Resources::getImage("createprofilecontainer.png"));
    position->x = Config::gameWindowWidth / 2.0;
    position->y = 288;
    setIsScreenCoordinates(true);
    // The captain shown is the one handed on: the same portrait the heads-up display and the
    // dialogs draw, framed as they frame it, where the panel keeps its picture.
    const auto face = dialog::Portrait::create(DIALOG_LAYER, portraits[static_cast<std::size_t>(curPortrait)] + ".png",
                                            "portrait-frame.png");
    face->setScale(PORTRAIT_SCALE, PORTRAIT_SCALE);
    bigPortrait = face;
    addChild(bigPortrait, PORTRAIT_X, 0);
    const int m = (Config::gameWindowWidth - 800) / 2;
    ok = createButton("OK", Resources::getImage("button0002.png"), m + 650, 524);
    cancel = createButton("Cancel", Resources::getImage("button0002.png"), m + 534, 524);
    box = createInput("Name");
    addChild(box, -40, NAME_Y);
    const auto quotes = definitions::Quotes::getSingleton();
    const auto text = [&](const std::string& line, int size, double dy) { return addText(line, size, -40, dy); };
    realNameDisplay = text("as Derader Dava, " + (quotes ? quotes->get("character1", "occupation") : ""), -1, -116);
    const auto lines = HumanReadable::splitIntoPixelLines(quotes ? quotes->get("character1", "description") : "", " ",
                                                          DESCRIPTION_WIDTH);
    for (std::size_t i = 0; i < lines.size(); ++i) text(lines[i], 12, 14.0 * static_cast<double>(i) - 84);
    {
        const core::RandomAside aside;
        text(ROLE_NOTE, 12, 14.0 * static_cast<double>(lines.size() + 1) - 84);
    }
    for (const auto& b : {ok, cancel}) {
        auto gui = b->getGUIHelper();
        gui->fadeSlide(200, 0);
        gui->fadeAlpha();
        gui->fadeIn(5, 0.05, 20);
    }
}

CreateProfileMenu::Ptr CreateProfileMenu::addText(const std::string& line, int size, double dx, double dy) {
    auto t = Entity::create();
    t->setLayerByName(DIALOG_LAYER);
    t->getHelper()->setText(line, size);
    t->setHandleX(-1);
    addChild(t, dx, dy);
    return t;
}

CreateProfileMenu::Ptr CreateProfileMenu::createInput(const std::string&) {
    auto t = Entity::create();
    t->setLayerByName(DIALOG_LAYER);
    t->getHelper()->setText(PLACEHOLDER);
    t->setHandleX(-1);
    return t;
}

void CreateProfileMenu::type() {
    // Each press counts, in the order it came: a doubled letter or ten quick Backspaces
    // within one tick all reach the name.
    for (const int code : qor::InputManager::keyboard->presses()) typeKey(code);
    name = HumanReadable::upperAfterSpace(name);
}

void CreateProfileMenu::typeKey(int code) {
    // Letters come from the letter keys only: 97 to 122 are the keypad and function keys.
    const bool letter = code >= 'A' && code <= 'Z';
    if (code == Key::SPACE || letter) {
        if (name.size() < MAX_NAME) name += letter ? static_cast<char>(std::tolower(code)) : ' ';
    } else if (code == Key::BACKSPACE) {
        nameSet = true;
        if (!name.empty()) name.pop_back();
    }
}

void CreateProfileMenu::showName() {
    const bool cursor = internalTicks % BLINK_PERIOD > BLINK_ON_AFTER;
    // A full name says why the next letter does not appear; the note is made the first
    // time it is needed.
    const bool full = name.size() >= MAX_NAME;
    if (full && !limitDisplay) limitDisplay = addText(LIMIT_NOTE, 12, LIMIT_NOTE_X, NAME_Y);
    if (limitDisplay && full) limitDisplay->show();
    else if (limitDisplay) limitDisplay->hide();
    if (!name.empty()) {
        box->getHelper()->setText(name + (cursor ? "|" : ""));
        box->show();
        nameSet = true;
        return;
    }
    const std::string text = std::string(nameSet ? "" : PLACEHOLDER) + (cursor ? "|" : "");
    box->getHelper()->setText(text);
    if (nameSet && text.empty()) box->hide();
}

void CreateProfileMenu::close() {
    closing = true;
    if (const auto s = getScene()) s->guiLayerPop();
    getGUIHelper()->fadeOut();
    ok->getGUIHelper()->fadeOut();
    cancel->getGUIHelper()->fadeOut();
}

void CreateProfileMenu::_update() {
    // Fading out, it reads no keys and takes no clicks: a second Enter or OK must not hand
    // the name on again, nor Cancel take it back.
    if (closing) return;
    type();
    showName();
    const Key& keys = *qor::InputManager::keyboard;
    const auto menu = MainMenu::current();
    const bool confirm = ok->getHelper()->mHit() || keys.isHit(LINE_FEED) || keys.isHit(Key::ENTER);
    if (!name.empty() && confirm) {
        close();
        auto choice = SelectFreeTradeMenu::create();
        choice->portraitName = portraits[static_cast<std::size_t>(curPortrait)];
        choice->name = name;
        if (menu) menu->registerButtons({choice});
        return;  // a Cancel in the same tick comes too late
    }
    if (name.empty())
        ok->button->disable();
    else
        ok->button->enable();
    if (cancel->getHelper()->mHit()) {
        close();
        if (menu) menu->setupButtons();
    }
}

CORE_REGISTER(CreateProfileMenu) {
    CORE_ADD_FIELDS(CreateProfileMenu, ok, cancel, name, box, curPortrait, portraits, realNameDisplay, bigPortrait,
                    nameSet, limitDisplay)
}

}  // namespace menu
