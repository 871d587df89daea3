/*
 * Runs one speech box with its speaker, typed text and choice buttons. _init wraps the text, sizes
 * and places the box, then builds the parts transparent; updateCurrent fades them in together and
 * types the text a character at a time. textLines, displayedText and textDisplays share one index
 * per line. The remaining methods let the owner finish the text, read and mark choices, or rewind
 * the stage with reset. The choice buttons are not children of the box, so they are placed, hidden
 * and removed separately.
 */
#include "dialog/DialogStage.h"

#include "base/WorldData.h"
#include "core/Text.h"
#include "core/Trace.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/character/PortraitNames.h"
#include "dialog/Portrait.h"
#include "qor/Config.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/plugins/Transition.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"

namespace dialog {

using qor::game::Entity;
using qor::resource::Resources;
using qor::tools::HumanReadable;

namespace {

constexpr int HARDGROVE_COLOUR = 0x96AA87;
constexpr int DERADER_COLOUR = 0x9A99AA;
constexpr double SMALL_BOX_Y = 200;
constexpr double BIG_BOX_Y = 285;
// The choice bases count down from the box's middle, whereas TEXT_TOP counts from its top edge.
constexpr double SMALL_CHOICE_BASE = 55;
constexpr double BIG_CHOICE_BASE = 165;
constexpr double TEXT_LEFT = -280;
constexpr double TEXT_TOP = 60;
// The name stands in the box's title strip (the top 22 units), not on the rule under it: a
// text's letters stand a little above the middle of its picture.
constexpr double NAME_TOP = 19;

// Half the width beyond 800, which keeps the layout centred: a window 1024 wide gives 112.
int margin() { return (qor::Config::gameWindowWidth - 800) / 2; }

// A plain part of the stage: drawn in screen units and kept up while the scene is paused.
Entity::Ptr part() {
    auto e = Entity::create();
    e->setIsScreenCoordinates(true);
    e->updateDespitePaused = true;
    return e;
}

}  // namespace

std::shared_ptr<DialogStage> DialogStage::create() {
    auto stage = std::make_shared<DialogStage>();
    stage->construct();
    return stage;
}

// Clears the result texts and typing progress only; the visible parts are made later in _init,
// once the name, text and choices are filled in.
void DialogStage::construct() {
    Entity::construct();
    reward.clear();
    battleWinText.clear();
    battleLoseText.clear();
    battleFleeText.clear();
    battleEnemyFleeText.clear();
    prog = 0;
    updateDespitePaused = true;
    portraitNames = definitions::character::PortraitNames::get();
}

int DialogStage::textColorFor(const std::string& speaker) {
    if (speaker == "Hardgrove") return HARDGROVE_COLOUR;
    if (speaker == "Derader") return DERADER_COLOUR;
    return NO_COLOUR;
}

// Pads the number to four digits, so "7" gives portrait0007.png. An unknown name, or no name
// table, is traced and gives portrait0000.png.
std::string DialogStage::portraitImage() const {
    std::string number = "00";
    // Without a table this is an empty iterator; the next test checks the table first, so it is
    // never compared.
    const auto found = portraitNames ? portraitNames->find(name) : decltype(portraitNames->end()){};
    if (portraitNames && found != portraitNames->end())
        number = found->second;
    else
        CORE_TRACE("rpoblem with: '" + name + "'");
    while (number.size() < 4) number.insert(number.begin(), '0');
    return "portrait" + number + ".png";
}

void DialogStage::_init() {
    const auto scene = getScene();
    // part() names no layer, so the scene's default is switched to gui7 while the parts are built.
    // It is put back at the end, and a return in between would leave it changed for later
    // entities.
    const auto previousLayer = scene ? scene->defaultLayer : nullptr;
    if (scene)
        if (auto gui7 = scene->getLayer("gui7")) scene->defaultLayer = gui7;
    setIsScreenCoordinates(true);
    // On its layer before its parts: a layer draws in the order of joining, so the box goes
    // under its name, portrait and lines rather than over them.
    setLayerByName("gui7");
    textLines = HumanReadable::splitIntoPixelLines(text, " ", WRAP_WIDTH);
    // Keeps at least one line, so the per-line vectors are never empty after _init.
    if (textLines.empty()) textLines.push_back("");
    displayedText.assign(textLines.size(), "");
    position->x = margin() + 464;
    position->y = SMALL_BOX_Y;
    // The size and the final height on screen must be settled before the build calls: the portrait
    // and the choices are placed from position->y, and the choices also from bigBox.
    bigBox = textLines.size() > MOST_SMALL_BOX_LINES;
    if (bigBox) position->y = BIG_BOX_Y;
    setImage(Resources::getImage(bigBox ? "dialogtextcontainerbig.png" : "dialogtextcontainer.png"));
    // Read after setImage, because the height comes from the box picture just chosen.
    const double h = getHeight();

    nameDisplay = part();
    nameDisplay->getHelper()->setText(name, NAME_SIZE, getTextColor());
    addChild(nameDisplay, 0, -h / 2 + NAME_TOP);
    nameDisplay->alpha = 0;

    // Trimmed before buildPortrait, whose table lookup needs the name without surrounding blanks.
    name = std::string(core::trim(name));
    buildPortrait(h);
    buildText(h);
    buildChoices();
    if (scene) scene->defaultLayer = previousLayer;
}

void DialogStage::buildPortrait(double boxHeight) {
    portrait = Portrait::create("gui7", portraitImage(), "portrait-frame.png");
    const double x = margin() + 105;
    const double y = position->y - boxHeight / 2 + 95;
    // Children are placed relative to the box, so its own position is taken off. Across, this
    // comes to 105 - 464 = -359 for any window width.
    addChild(portrait, x - position->x, y - position->y);
    portrait->walkHierachy([](const Ptr& e) { e->alpha = 0; });
}

// The lines start without text, and drawLine fills them as typing goes on. The handles anchor each
// at its top left corner, so a line grows to the right as characters are added.
void DialogStage::buildText(double boxHeight) {
    textDisplays.clear();
    for (std::size_t i = 0; i < textLines.size(); ++i) {
        auto line = part();
        line->setHandleX(-1);
        line->setHandleY(-1);
        addChild(line, TEXT_LEFT, -boxHeight / 2 + TEXT_TOP + LINE_SPACING * static_cast<double>(i));
        line->alpha = 0;
        textDisplays.push_back(line);
    }
}

void DialogStage::buildChoices() {
    const double base = bigBox ? BIG_CHOICE_BASE : SMALL_CHOICE_BASE;
    const int count = static_cast<int>(choices.size());
    choiceButtons.clear();
    choiceY.clear();
    // k starts at 1, so the first button already stands one CHOICE_SPACING below the base.
    for (int k = 1; k <= count; ++k) {
        auto button = part();
        button->setImage(Resources::getImage("sentence-select.png"));
        button->getHelper()->setupButton("", "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
        const auto lines = HumanReadable::splitIntoPixelLines(choices[k - 1], " ", WRAP_WIDTH);
        const double half = static_cast<double>(lines.size()) / 2;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            auto line = part();
            line->getHelper()->setText(lines[j], TEXT_SIZE);
            // Centres the lines on the button: two lines stand at -0.5 and 0.5 spacings, three at
            // -1, 0 and 1.
            button->addChild(line, 0, (static_cast<double>(j) - half + 0.5) * CHOICE_LINE_SPACING);
            line->alpha = 0;
        }
        button->alpha = 0;
        if (button->children && !button->children->empty()) (*button->children)[0]->alpha = 0;
        // These are screen positions, not offsets from the box.
        button->position->x = qor::Config::gameWindowWidth / 2.0;
        button->position->y = position->y + base + CHOICE_SPACING * k;
        // Remembered so that updateCurrent can bring the first button back after moving it away.
        choiceY.push_back(button->position->y);
        const auto gui = button->getGUIHelper();
        gui->fadeIn(5 * k, 0.05, 5 * count);
        gui->fadeSlide(qor::Config::gameWindowWidth, 0);
        choiceButtons.push_back(button);
    }
}

// Gives every part the stage's own alpha, overwriting whatever each had. Portrait and buttons are
// walked down to their children, since setting the parent's alpha alone would leave those as they
// were.
void DialogStage::followAlpha() {
    for (const auto& e : {nameDisplay, Ptr(portrait)})
        if (e) e->walkHierachy([this](const Ptr& c) { c->alpha = alpha; });
    for (const auto& line : textDisplays) line->alpha = alpha;
    for (const auto& button : choiceButtons) button->walkHierachy([this](const Ptr& c) { c->alpha = alpha; });
}

void DialogStage::updateCurrent() {
    show();
    // Until _init has run there are no parts to update.
    if (!nameDisplay) return;
    for (const auto& child : parallelChildren) {
        child->updateCurrent();
        // Set after the child's own update, so this height wins over the one it chose for itself.
        child->position->y = position->y + PARALLEL_OFFSET;
    }
    if (!choiceButtons.empty()) {
        const auto p = base::WorldData::runningPlayer();
        // Only the first choice costs money. With a price set and no running player it counts as
        // unaffordable. The test runs on each update, so the button returns as soon as the money
        // suffices.
        const bool cannotPay = price != 0 && (!p || p->money < price);
        choiceButtons[0]->position->y = cannotPay ? position->y + OUT_OF_REACH : choiceY[0];
    }
    alpha = std::min(1.0, alpha + FADE_STEP);
    followAlpha();
    // Comes after the show() above, so the stage stays hidden for as long as video is being
    // captured.
    if (qor::Config::capturingVideo) hide();
    // The part above 1 is carried over, which keeps the typing speed even. With a step of 0.4 the
    // sum reaches 1.2 on the third update, one character is typed and 0.2 remains.
    prog += TYPE_STEP;
    if (prog <= 1) return;
    prog -= 1;
    for (std::size_t i = 0; i < textLines.size(); ++i) {
        // Skips full lines, and the break below stops after one character, so a line starts only
        // when those before it are complete.
        if (displayedText[i].size() >= textLines[i].size()) continue;
        displayedText[i] = textLines[i].substr(0, displayedText[i].size() + 1);
        drawLine(i);
        break;
    }
}

void DialogStage::drawLine(std::size_t i) {
    if (i < textDisplays.size()) textDisplays[i]->getHelper()->setText(displayedText[i], TEXT_SIZE, getTextColor());
}

// Completes the typing at once but returns true only if nothing was left to type. A first call in
// mid-text thus fills it in and returns false, and the next returns true.
bool DialogStage::finishText() {
    bool whole = true;
    for (std::size_t i = 0; i < textLines.size(); ++i) {
        if (displayedText[i].size() >= textLines[i].size()) continue;
        displayedText[i] = textLines[i];
        drawLine(i);
        whole = false;
    }
    return whole;
}

void DialogStage::markAsked(int index) {
    if (index < 0 || index >= static_cast<int>(choiceButtons.size())) return;
    const auto at = static_cast<std::size_t>(index);
    // Grows the list to one flag per button and keeps earlier marks.
    asked.resize(choiceButtons.size(), false);
    // The tint is multiplied, so a second pass would darken the words again; at a brightness of
    // 0.5 they would drop to a quarter.
    if (asked[at]) return;
    asked[at] = true;
    // A text's colour is its printed words' tint.
    if (const auto& lines = choiceButtons[at]->children)
        for (const auto& line : *lines)
            if (line->pbf) {
                line->pbf->tintr *= ASKED_BRIGHTNESS;
                line->pbf->tintg *= ASKED_BRIGHTNESS;
                line->pbf->tintb *= ASKED_BRIGHTNESS;
            }
}

// Returns the first button hit, or -1 for none. It also charges the price when that is the first
// choice, so call it once per click and keep the result.
int DialogStage::choicesHit() {
    for (std::size_t i = 0; i < choiceButtons.size(); ++i) {
        if (!choiceButtons[i]->getHelper()->mHit()) continue;
        // The price is widened to 64 bits before the minus sign is applied.
        if (i == 0 && price != 0)
            if (const auto p = base::WorldData::runningPlayer()) p->changeMoney(-std::int64_t{price});
        return static_cast<int>(i);
    }
    return -1;
}

// Shows the buttons that reset hid and sets their transitions' fading to 0.
void DialogStage::aboutToDisplay() {
    for (const auto& button : choiceButtons) {
        button->show();
        for (const auto& plugin : button->plugins)
            if (auto transition = std::dynamic_pointer_cast<qor::plugins::Transition>(plugin)) transition->fading = 0;
    }
}

// Returns the stage to its hidden start, along with its parallel stages. With alpha at 0 and the
// shown text empty, later updateCurrent calls fade in and type from the first character again.
void DialogStage::reset() {
    hide();
    chars = 0;
    alpha = 0;
    for (const auto& child : parallelChildren) child->reset();
    for (const auto& button : choiceButtons) button->hide();
    for (auto& shown : displayedText) shown.clear();
}

// Buttons and parallel stages are held in this stage's own lists, so they are removed here
// explicitly.
void DialogStage::_remove() {
    for (const auto& button : choiceButtons) button->remove();
    for (const auto& child : parallelChildren) child->remove();
}

CORE_FIELDS(DialogStage, name, portraitNumber, text, backing, parallel, choices, option, restart, finish,
            returnToQuestion, battleName, battleLevel, battlePortrait, battleEndHealth, grantShip, price, battleWinText,
            battleLoseText, battleFleeText, battleEnemyFleeText, forfeitQuest, reward, setbranch, parallelChildren,
            nameDisplay, portrait, textLines, displayedText, textDisplays, choiceButtons, prog, n, dispText, chars)

}  // namespace dialog
