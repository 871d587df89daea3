#include "dialog/DialogPromptStageDisplayTalk.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"
#include "definitions/character/CharacterDefinition.h"
#include "dialog/DialogPromptCharacterTalk.h"
#include "dialog/Portrait.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"

namespace dialog {

using qor::game::Entity;
using qor::resource::Resources;

namespace {

const std::string HONOR_WON = "HWN";
const std::string HONOR_LOST = "HLS";

}  // namespace

std::shared_ptr<DialogPromptStageDisplayTalk> DialogPromptStageDisplayTalk::create(
    const std::shared_ptr<DialogPromptCharacterTalk>& item) {
    auto display = std::make_shared<DialogPromptStageDisplayTalk>();
    display->construct(item);
    return display;
}

void DialogPromptStageDisplayTalk::construct(const std::shared_ptr<DialogPromptCharacterTalk>& item) {
    Entity::construct();
    if (item) setup(item);
}

void DialogPromptStageDisplayTalk::setupBasics(bool big) {
    setImage(Resources::getImage(big ? "dialogtextcontainerbig.png" : "dialogtextcontainer.png"));
    setIsScreenCoordinates(true);
    setLayerByName("gui7");
}

void DialogPromptStageDisplayTalk::setupName(const std::string& name,
                                             const std::shared_ptr<qor::flash::display::Image>& icon) {
    const double h = getHeight();
    promptName = Entity::create();
    promptName->getHelper()->setText(name, 16);
    promptName->setLayerByName("gui7");
    addChild(promptName, 0, -h / 2 + 16);
    promptName->setHandleY(-1);
    // The icon stands in the caption strip beside the title, made small enough to keep off the
    // strip's rule and the text below it.
    promptIcon = Entity::create();
    promptIcon->setLayerByName("gui7");
    promptIcon->setImage(icon);
    const double ih = promptIcon->getHeight();
    const double scale = ih > CAPTION_ICON_HEIGHT ? CAPTION_ICON_HEIGHT / ih : 1;
    promptIcon->scaleX = promptIcon->scaleY = scale;
    addChild(promptIcon, -promptName->getWidth() / 2 - CAPTION_ICON_GAP - promptIcon->getWidth() * scale / 2,
             -h / 2 + CAPTION_HEIGHT / 2 + 1);
}

// A paragraph marked with an honour change starts with the honour icon; the paragraph's lines
// stand right of the icon, so that no later line runs under it.
void DialogPromptStageDisplayTalk::addLine(std::string line, bool markers, bool& indent) {
    auto e = Entity::create();
    Ptr icon;
    if (markers) {
        const bool won = line.find(HONOR_WON) != std::string::npos;
        if (won || line.find(HONOR_LOST) != std::string::npos) {
            indent = true;
            line = std::string(core::trim(core::replaceAll(core::replaceAll(line, HONOR_WON, ""), HONOR_LOST, "")));
            icon = Entity::create();
            icon->setImage(Resources::getImage(won ? "dialog-honorwon.png" : "dialog-honorlost.png"));
            icon->setHandleX(-1);
            icon->setLayerByName("gui7");
            icon->setIsScreenCoordinates(true);
        }
    }
    e->getHelper()->setText(line, TEXT_SIZE);
    e->setHandleX(-1);
    e->setHandleY(-1);
    e->setLayerByName("gui7");
    const double n = static_cast<double>(linesDisplay.size());
    const double room = indent ? honourIconRoom() : 0;
    addChild(e, -getWidth() / 2 + TEXT_LEFT + room, -getHeight() / 2 + LINE_HEIGHT * n + 54);
    if (icon) e->addChild(icon, -room, 9);
    linesDisplay.push_back(e);
}

// The width the honour icon takes at the head of its paragraph, with its gap to the words.
double DialogPromptStageDisplayTalk::honourIconRoom() {
    const auto image = Resources::getImage("dialog-honorwon.png");
    return (image ? image->getWidth() : 0) + HONOUR_ICON_GAP;
}

// The lines start clear of the speaker's portrait, which stands at a fixed place at the box's
// left and overlaps its rim: once the box and the portrait are placed, lines that would touch
// the portrait move right, all by the same step.
void DialogPromptStageDisplayTalk::keepTextClearOfPortrait() {
    if (characterDisplay) keepTextClearOf(*characterDisplay);
}

void DialogPromptStageDisplayTalk::keepTextClearOf(Portrait& portrait) {
    if (linesDisplay.empty()) return;
    // Its layers are stacked on its own place, each as wide as its picture.
    double half = 0;
    portrait.walkHierachy(
        [&half](const Ptr& layer) { half = std::max(half, layer->getWidth() * std::abs(layer->scaleX) / 2); });
    const double right = portrait.position->x + half;
    double left = linesDisplay.front()->childOffsetX;
    for (const auto& line : linesDisplay) left = std::min(left, line->childOffsetX);
    const double step = right + PORTRAIT_GAP - (position->x + left);
    if (step <= 0) return;
    for (const auto& line : linesDisplay) line->childOffsetX += step;
}

void DialogPromptStageDisplayTalk::setup(const std::shared_ptr<DialogPromptCharacterTalk>& item) {
    lines = qor::tools::HumanReadable::splitIntoPixelLines(item->text, " ", TEXT_WIDTH, TEXT_SIZE);
    setupBasics(static_cast<int>(lines.size()) > MOST_SMALL_LINES);
    if (item->character) {
        characterDisplay = Portrait::create("gui7", item->character->portraitName + ".png", "portrait-frame.png");
        const double pw = characterDisplay->portrait->getWidth();
        const double ph = characterDisplay->portrait->getHeight();
        characterDisplay->position->x = pw / 2 + 32 - 8 + (qor::Config::gameWindowWidth - 800) / 2.0;
        characterDisplay->position->y = ph / 2 + 35 + 11;
        addChild(characterDisplay);
    }
    setupName(item->title, item->titleIcon);
    linesDisplay.clear();
    bool indent = false;
    for (const auto& line : lines) addLine(line, true, indent);
}

void DialogPromptStageDisplayTalk::setText(const std::string& text) {
    for (const auto& e : linesDisplay) e->remove();
    linesDisplay.clear();
    lines = qor::tools::HumanReadable::splitIntoPixelLines(text, " ", TEXT_WIDTH, TEXT_SIZE);
    bool indent = false;
    for (const auto& line : lines) addLine(line, false, indent);
}

void DialogPromptStageDisplayTalk::_remove() {
    for (const auto& e : linesDisplay) e->remove();
}

CORE_FIELDS(DialogPromptStageDisplayTalk, lines, linesDisplay, characterDisplay, promptName, promptIcon)

}  // namespace dialog
