/*
 * Runs a prompt with talk and answer buttons and reports clicks to its owner. setup() fills a
 * stage with talk and options, setStage() builds the display from it, and _update() turns a click
 * into lastHit, which the owner reads through hit() before the next tick clears it. An answer with
 * a chance attached goes through a roll first and is reported when the roll completes. The helpers
 * that write defaultText belong before _init(), which reads it. remove() begins with a fade and
 * takes the prompt away when called again.
 */
#include "dialog/DialogPrompt.h"

#include <cstdlib>

#include "base/WorldData.h"
#include "core/Text.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "dialog/DialogPromptCharacterTalk.h"
#include "dialog/DialogPromptLootNotify.h"
#include "dialog/DialogPromptOption.h"
#include "dialog/DialogPromptRandomChance.h"
#include "dialog/DialogPromptStage.h"
#include "dialog/DialogPromptStageDisplay.h"
#include "dialog/DialogPromptStageDisplayChance.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "dialog/DialogPromptStageDisplayTalk.h"
#include "dialog/Portrait.h"
#include "qor/Config.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"

namespace dialog {

using qor::game::Entity;
using qor::resource::Resources;

namespace {

// A notice with no backing names none: it asks for no picture.
DialogPrompt::ImagePtr backingPicture(const std::string& name) {
    return name.empty() ? nullptr : Resources::getImage(name);
}

// The talk display turns these into the honour icons beside the paragraph.
const std::string HONOR_GAIN = "HWN";
const std::string HONOR_LOSS = "HLS";
const std::string PARAGRAPH = "<n><n>";
constexpr int CENTERED_LABEL_DROP = 4;  // the room the font's line keeps above its capitals
constexpr int PRICE_LINE_SHIFT = 10;    // a label and its price stand this far above and below the middle

// The transition drives the opacity from transparent up.
void fadePromptInFromNothing(Entity& e) {
    const auto gui = e.getGUIHelper();
    gui->fadeAlpha();
    gui->fadeIn(0, DialogPrompt::FADE_SPEED);
}

}  // namespace

std::shared_ptr<DialogPrompt> DialogPrompt::create() {
    auto prompt = std::make_shared<DialogPrompt>();
    prompt->construct();
    return prompt;
}

void DialogPrompt::construct() {
    defaultText.clear();
    title = "Attacked";
    Entity::construct();
    position->x = 400;
    position->y = 270;
    // Given back in the first call of remove(), when the fade begins, and not in _remove().
    if (auto s = getScene()) s->guiLayerPush();
    setImage(backingPicture(getBackingName()));
    conceptBacking = Entity::create();
    conceptBacking->setIsScreenCoordinates(true);
    conceptBacking->setHandleX(-1);
    conceptBacking->setHandleY(-1);
    conceptBacking->setLayerByName("gui6");
    conceptBacking->setImage(backingPicture(getConceptBackingName()));
    addChild(conceptBacking);
    fadePromptInFromNothing(*conceptBacking);
    qor::Config::widescreenTransform(*conceptBacking);
    qor::Config::widescreenTransform(*this);
    setIsScreenCoordinates(true);
    setLayerByName("gui7");
    fadePromptInFromNothing(*this);
    overrideIcon.clear();
}

// Uses whatever defaultText, title and titleIcon hold at this moment, so they have to be filled in
// earlier.
void DialogPrompt::_init() { setup(defaultText, {"OK"}); }

// Later tests overwrite earlier ones, so their order counts. The name "bribe" first matches the
// search for "bribe" and becomes "bribeoffer", then the exact test turns it back into "bribe". A
// label "Fight" without a name gives "fight". Names are compared with their case, labels without.
std::string DialogPrompt::optionIconKey(const std::string& label, const std::string& name) {
    std::string key = core::lowerCase(label);
    if (name.find("beg") != std::string::npos) key = "beg";
    if (key == "beg for mercy") key = "beg";
    if (name == "Pay Compensation") key = "compensate";
    if (name == "Free Pass") key = "bountypass";
    if (name.find("bribe") != std::string::npos) key = "bribeoffer";
    if (name == "bribe") key = "bribe";
    if (name == "mistake") key = "mistake";
    return key;
}

void DialogPrompt::setup(const std::string& text, const std::vector<std::string>& optionStrings) {
    // The stage has to exist before talk and answers are added to it, and be complete before
    // setStage() builds the display. The portrait follows last because it shifts the talk that was
    // just built.
    createStage();
    addTalk(character, text, title, titleIcon);
    for (const auto& s : optionStrings) {
        // An answer is written as label/name/price, the last two optional: "Pay/bribe/500" shows
        // "Pay", is named "bribe" and has the price 500, while "OK" is a label alone.
        const auto parts = core::split(s, "/");
        const std::string label(parts[0]);
        const std::string name(parts.size() > 1 ? parts[1] : std::string_view());
        const std::string price(parts.size() > 2 ? parts[2] : std::string_view());
        addOption(label, name, price);
    }
    setStage(current);
    showPortrait();
}

void DialogPrompt::showPortrait() {
    const auto name = getPortraitName();
    if (name.empty() || !Resources::getImage(name)) return;
    // Moves the first talk aside to make room for the portrait.
    if (display && !display->talkDisplay.empty()) display->talkDisplay[0]->position->x += 40;
    portrait = Portrait::create("gui7", name, "portrait-frame.png");
    const double w = portrait->portrait->getWidth();
    const double h = portrait->portrait->getHeight();
    // The window's extra width is split in two so that the portrait keeps its place in the centred
    // 800-wide layout. A portrait 100 wide stands at 50 - 8 + 30 = 72 in an 800-wide window and at
    // 172 in a 1000-wide one.
    portrait->position->x = w / 2 - 8 + 30 + (qor::Config::gameWindowWidth - 800) / 2.0;
    portrait->position->y = h / 2 + 35 + 10;
    // Needs the portrait's final position, so it comes after the placing above.
    if (display && !display->talkDisplay.empty()) display->talkDisplay[0]->keepTextClearOf(*portrait);
}

void DialogPrompt::addOption(const std::string& label, const std::string& name, const std::string& price) {
    auto option = std::make_shared<DialogPromptOption>();
    const auto key = optionIconKey(label, name);
    current->options.push_back(option);
    option->prompt = self<DialogPrompt>();
    option->name = label;
    option->nameOverride = name;
    // The key comes from the answer's own words: only the answers the game draws a sign for
    // have a picture, the others show their words alone.
    option->icon = Resources::getImage("dialog-" + key + ".png", true);
    option->priceDisplay = price;
    option->character = character;
    // Comes last, once the fields of the option are filled in.
    option->setup();
}

// Like the other add functions, this fills the current stage and needs createStage() first. The
// additions reach the screen when setStage() builds a display from that stage.
void DialogPrompt::addTalk(const Character& speaker, const std::string& text, const std::string& talkTitle,
                           const ImagePtr& icon) {
    auto talk = std::make_shared<DialogPromptCharacterTalk>();
    talk->character = speaker;
    talk->text = text;
    talk->title = talkTitle;
    talk->titleIcon = icon;
    current->talk.push_back(talk);
}

void DialogPrompt::addRandomDisplay(double rolla, double rollb) {
    auto roll = std::make_shared<DialogPromptRandomChance>();
    roll->rolla = rolla;
    roll->rollb = rollb;
    current->talk.push_back(roll);
}

void DialogPrompt::addLootNotify(int level) {
    auto loot = DialogPromptLootNotify::create();
    current->talk.push_back(loot);
    // The level is set before the loot is worked out, so the result can depend on it.
    loot->level = level;
    loot->workOutLoot();
    loot->titleIcon = titleIcon;
}

void DialogPrompt::createStage() { current = std::make_shared<DialogPromptStage>(); }

void DialogPrompt::setStage(const std::shared_ptr<DialogPromptStage>& stage) {
    // Has to be read before display is replaced, as the new display is told whether it is the
    // first one.
    const bool first = !display;
    if (display) display->close();
    current = stage;
    display = DialogPromptStageDisplay::create(stage, first);
    // Every answer is a word or a few on a wide button: each stands in its button's middle.
    for (const auto& option : display->optionDisplay) centerOptionDisplayText(*option);
}

// Null until a stage has been set. The pointer leads into the current display, so it must not be
// kept across setStage().
const std::vector<DialogPrompt::OptionDisplay>* DialogPrompt::options() const {
    return display ? &display->optionDisplay : nullptr;
}

void DialogPrompt::recordHit(const DialogPromptStageDisplayOption& option) {
    lastHitName = option.optionName();
    lastHit = option.opt;
    // A success value forced on the button wins over the one stored in the option.
    lastHitSuccessful = option.overrideSuccess ? option.overrideSuccessValue : option.opt->success;
    if (randomChoiceDisplay) {
        randomChoiceDisplay->remove();
        randomChoiceDisplay = nullptr;
    }
}

void DialogPrompt::_update() {
    // The portrait is a separate entity and does not fade by itself, so it copies the prompt's
    // opacity on each tick.
    if (portrait) portrait->setAlpha(alpha);
    // Tests the hit of the previous tick, before the next lines clear it. The owner thus has the
    // time between two updates to read a hit.
    if (hit("OK")) remove();
    lastHit = nullptr;
    lastHitSuccessful = false;
    // A finished roll counts as the hit of the answer that was rolled for.
    if (rollingFor && skipDueToRandomChance()) {
        // Moving it out empties rollingFor, so the roll counts once, and the local pointer keeps
        // the button alive while recordHit() uses it.
        const auto rolled = std::move(rollingFor);
        recordHit(*rolled);
    }
    if (const auto* list = options()) {
        // A copy: the owner may replace the stage while it reads a hit.
        const auto shown = *list;
        for (const auto& option : shown) {
            if (!option->enabled() || !option->getHelper()->mHit()) continue;
            if (option->opt->randomChoice) {
                // Chance and roll are stored in percent and the roll display takes fractions: a
                // chance of 35 is passed as 0.35. The click is not reported yet; rollingFor
                // remembers the answer until the roll is complete.
                hitQueue = setupRandomChance(option->opt->chance / 100.0, option->opt->roll / 100.0);
                rollingFor = option;
            } else {
                recordHit(*option);
            }
        }
    }
    Entity::_update();
}

// Ignores case. False while the prompt is closing, so an answer is not acted on again during the
// fade; a name left over from an earlier tick does not count either, since lastHit is null by
// then.
bool DialogPrompt::hit(const std::string& name) const {
    return !removing && lastHit && core::lowerCase(name) == core::lowerCase(lastHitName);
}

// Returns true once per roll, because it drops the finished roll. A second caller would take the
// result away from _update().
bool DialogPrompt::skipDueToRandomChance() {
    if (!hitQueue || !hitQueue->complete) return false;
    hitQueue = nullptr;
    return true;
}

std::shared_ptr<DialogPromptStageDisplayChance> DialogPrompt::setupRandomChance(double target, double actual) {
    auto roll = std::make_shared<DialogPromptRandomChance>();
    roll->rolla = target;
    roll->rollb = actual;
    auto shown = DialogPromptStageDisplayChance::create(roll);
    shown->position->x = qor::Config::gameWindowWidth / 2.0;
    shown->position->y = ROLL_Y;
    auto gui = shown->getGUIHelper();
    gui->fadeInDelay(ROLL_DELAY);
    gui->fadeAlpha();
    gui->fadeIn(0, 0.1);
    gui->fadeSlide(qor::Config::gameWindowWidth);
    // Kept apart from hitQueue, which the caller sets from the return value: hitQueue is dropped
    // on completion, while this one lets recordHit() remove the display.
    randomChoiceDisplay = shown;
    if (const auto* list = options())
        for (const auto& option : *list) option->getGUIHelper()->fadeOut();
    // The answers have been told to fade out by now, so the roll has the prompt to itself.
    return shown;
}

void DialogPrompt::remove(bool runHooks) {
    // The first call runs the part below and a second one really removes the prompt. The flag also
    // keeps the layer from being popped twice.
    if (removing) {
        Entity::remove(runHooks);
        return;
    }
    if (display) {
        for (const auto& option : display->optionDisplay) option->getGUIHelper()->fadeOut();
        for (const auto& talk : display->talkDisplay) {
            talk->getGUIHelper()->fadeAlpha();
            talk->getGUIHelper()->fadeOut();
        }
    }
    if (auto s = getScene()) s->guiLayerPop();
    removing = true;
    getGUIHelper()->fadeOut();
    conceptBacking->getGUIHelper()->fadeOut();
}

void DialogPrompt::_remove() {
    if (display) display->remove();
    if (portrait) portrait->remove();
}

// Changes the player's honour as well as writing the text, so calling it twice counts twice. The
// number shown comes from what the player object returned, not from the amount asked for. Without
// a player nothing changes and the text shows 0; an honour of 0 gives no text at all.
std::string DialogPrompt::genericHonorText(const std::string& key, int honor) {
    if (honor == 0) return "";
    std::string text = definitions::Quotes::getSingleton()->get("honor", key);
    const auto world = base::WorldData::getSingleton();
    const auto player = world ? world->player : nullptr;
    int amount = 0;
    if (player) amount = honor > 0 ? player->addHonor(honor) : -player->removeHonor(std::abs(honor));
    text = core::replaceAll(text, "<HONOR>", std::to_string(amount));
    return PARAGRAPH + (honor > 0 ? HONOR_GAIN : HONOR_LOSS) + text;
}

void DialogPrompt::setHonorFromCharacter() {
    if (!character || !character->faction) return;
    const auto world = base::WorldData::getSingleton();
    const auto player = world ? world->player : nullptr;
    if (!player) return;
    // The honour is really changed here, and the result decides the wording: below 0 takes the
    // "lost" quote, above 0 the "won" quote, and 0 adds nothing.
    const int change = player->addHonor(player->honorForShipLevel(character->targetShipLevel));
    if (change == 0) return;
    std::string text = definitions::Quotes::getSingleton()->get("honor", change < 0 ? "lost" : "won");
    text = core::replaceAll(text, "<FACTION>", character->faction->name);
    text = core::replaceAll(text, "<HONOR>", std::to_string(std::abs(change)));
    // Appends to the text, so it must run after setTextFromCharacter(), which replaces it.
    defaultText += PARAGRAPH + (change < 0 ? HONOR_LOSS : HONOR_GAIN) + text;
}

// One key selects the text, the title and the title picture. Without a character or faction the
// quote is looked up with an empty faction name.
void DialogPrompt::setTextFromCharacter(const std::string& key) {
    const std::string faction = character && character->faction ? core::lowerCase(character->faction->shortName) : "";
    const auto quotes = definitions::Quotes::getSingleton();
    defaultText = quotes->get(key, faction);
    title = quotes->get("prompttitles", key);
    titleIcon = Resources::getImage("dialog-" + key + ".png");
}

// Finds the first answer by the same name that hit() compares, ignoring case; null when there is
// none or no stage is shown.
DialogPrompt::OptionDisplay DialogPrompt::getOptionDisplay(const std::string& name) const {
    if (const auto* list = options())
        for (const auto& option : *list)
            if (core::lowerCase(option->optionName()) == core::lowerCase(name)) return option;
    return nullptr;
}

// Stricter about case than getOptionDisplay(), but matches either the label or the separate name.
DialogPrompt::OptionDisplay DialogPrompt::findOptionDisplay(const std::string& name) const {
    if (const auto* list = options())
        for (const auto& option : *list)
            if (option->opt->name == name || option->opt->nameOverride == name) return option;
    return nullptr;
}

// The label in the middle of its button, both ways, and a price centred under it: a wide
// button with one short word reads as a button, not as a line of a list.
void DialogPrompt::centerOptionDisplayText(DialogPromptStageDisplayOption& option) {
    if (!option.text) return;
    // The font's line keeps room above its capitals: lowered by that room, the letters
    // themselves stand in the middle of the button.
    const int shift = option.priceDisplay ? PRICE_LINE_SHIFT : 0;
    // Without a price the label is lowered by 4. With one it sits at 4 - 10 = -6 and the price at
    // 4 + 10 = 14, so the two lines stand 20 apart around the same middle.
    option.text->setHandleX(0);
    option.text->childOffsetX = 0;
    option.text->childOffsetY = CENTERED_LABEL_DROP - shift;
    if (!option.priceDisplay) return;
    option.priceDisplay->setHandleX(0);
    option.priceDisplay->childOffsetX = 0;
    option.priceDisplay->childOffsetY = CENTERED_LABEL_DROP + shift;
}

CORE_FIELDS(DialogPrompt, current, display, character, portrait, title, titleIcon, defaultText, conceptBacking,
            removing, overrideIcon, lastHit, lastHitSuccessful, lastHitName, hitQueue, randomChoiceDisplay)

}  // namespace dialog
