/*
 * Builds a bar row from a person and turns clicks on its main button into speech. _update picks
 * the kind of talk for a click; the talk methods change the quest, the player's money or the
 * button, and pass their words to say, which enlarges the row on first use, keeps the newest lines
 * and has the panel arrange its rows again. setup must run before a click can be handled, since it
 * sets the person and makes the button, and the row's vertical viewport must be set before setup,
 * which copies it to the parts.
 */
#include "panels/BarItem.h"

#include <algorithm>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "core/RandomAside.h"
#include "core/Text.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/character/PortraitNames.h"
#include "definitions/quest/BarPerson.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "dialog/DialogView.h"
#include "gui/LowMoneyNotify.h"
#include "dialog/Portrait.h"
#include "panels/BarPanel.h"
#include "qor/Config.h"
#include "qor/audio/GameSound.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/Random.h"

namespace panels {

using qor::game::Entity;

namespace {

const char* const LAYER = "gui5";
constexpr double NAME_X = -236;  // where the name and the occupation begin
constexpr double BADGE_GAP = 2;

}  // namespace

std::shared_ptr<BarItem> BarItem::create() {
    auto row = std::make_shared<BarItem>();
    row->construct();
    return row;
}

// Frame numbers count from 0 and file names from 1, with at least two digits after "portrait00":
// frame 4 gives portrait0005.png, frame 11 portrait0012.png. The length test keeps the unsigned
// subtraction from wrapping at three digits.
std::string BarItem::portraitImage(const definitions::quest::BarPerson& person) {
    const auto names = definitions::character::PortraitNames::get();
    if (names && names->count(person.name)) return definitions::character::PortraitNames::getPortrait(person.name) + ".png";
    const std::string number = std::to_string(person.frameNumber + 1);
    return "portrait00" + std::string(number.size() < 2 ? 2 - number.size() : 0, '0') + number + ".png";
}

// Later tests override earlier ones: a person with a quest stage gets "Talk" even if the quest is
// complete or not yet accepted.
std::string BarItem::buttonLabel(const definitions::quest::BarPerson& person) {
    std::string label = "Buy Drink";
    if (person.quest) {
        label = "Mission Info";
        if (person.quest->accepted) label = person.quest->complete() ? "Done!" : "Talk";
    }
    if (person.questStage) label = "Talk";
    return label;
}

Entity::Ptr BarItem::textPart(const std::string& words, int size, int colour, double handleX) const {
    auto e = Entity::create();
    e->getHelper()->setText(words, size, colour);
    e->setHandleX(handleX);
    e->setLayerByName(LAYER);
    return e;
}

Entity::Ptr BarItem::onRowLayer(const Ptr& button) {
    // The panel makes its buttons on its own layer, under the rows' strips; a row's buttons
    // stand on the row's layer with the rest of it, or the strip would hide them.
    button->setLayerByName(LAYER);
    if (button->children)
        for (const auto& label : *button->children) label->setLayerByName(LAYER);
    return button;
}

void BarItem::setup(const std::shared_ptr<definitions::quest::BarPerson>& person, const std::shared_ptr<BarPanel>& panel) {
    bp = person;
    auto face = dialog::Portrait::create(LAYER, portraitImage(*person), "portrait-frame.png");
    face->setScale(0.25, 0.25);
    face->viewportY1 = viewportY1;
    face->viewportY2 = viewportY2;
    addChild(face, -262, -1);
    nameDisplay = textPart(person->name, 12, TAN, -1);
    addChild(nameDisplay, NAME_X, -10);
    addChild(textPart(person->occupation, 12, TAN, -1), NAME_X, 10);
    drinkButton = onRowLayer(panel->createButton(buttonLabel(*person)));
    if (drinkButton->children && drinkButton->children->size() > 0) {
        const auto& label = (*drinkButton->children)[0];
        label->viewportY1 = viewportY1;
        label->viewportY2 = viewportY2;
    }
    addChild(drinkButton, 221, 0);
    bribeButton = onRowLayer(panel->createButton("Bribe"));
    addChild(bribeButton, 150, 0);
    bribeButton->hide();
    if (person->quest) {
        quest = person->quest;
        questDisplay = Entity::create();
        questDisplay->setLayerByName(LAYER);
        const auto frames =
            qor::resource::Resources::getImageArray(quest->mainQuest ? "questnotifier.png" : "questnotifiersilver.png");
        // Without frames the badge is still added, only with no picture.
        if (frames && !frames->empty()) {
            questDisplay->setImage(frames->front());
            questDisplay->getHelper()->animate(frames, 5);
        }
        // The badge ends just before the name begins, over the portrait's corner, so that
        // it covers no letter of the name.
        addChild(questDisplay, NAME_X - BADGE_GAP - questDisplay->getWidth() / 2, -10);
    }
}

void BarItem::_update() {
    Entity::_update();
    // Through the button, which reacts only on the bar's own interface layer: the click that
    // closes a notice or a talk over the bar must not also reach the row under it.
    if (drinkButton && !drinkButton->isHidden() && drinkButton->button && drinkButton->button->mHit()) {
        const auto player = base::WorldData::runningPlayer();
        // A main quest does not make the player busy; one other quest in the list does. With no
        // running player everyone counts as free.
        const bool free = !player || std::none_of(player->quests.begin(), player->quests.end(),
                                                  [](const auto& q) { return q && !q->mainQuest; });
        // A person of a story step speaks only while that story runs: a job taken meanwhile
        // (even in this bar, since the row was made) holds the story until it is done.
        const bool waiting = bp->questStage && quest && player && player->activeQuest() != quest;
        // An accepted quest gets its talk even while the player is busy, or a job could never be
        // handed back. With one side job running, an offer of a second is answered with the busy
        // line. Only a person without a quest reaches talk and sells a drink.
        if (quest && !waiting)
            (free || quest->accepted) ? doQuestTalk() : doBusyTalk();
        else if (waiting)
            doBusyTalk();
        else
            talk();
    }
    // The offsets are set anew every tick, so the remaining lines move up when say drops the
    // oldest. Lines stand 20 apart: five run from -20 to 60 in a big row, eleven from -78 to 122
    // in a huge one.
    const int top = bigPanel == 2 ? -78 : -20;
    for (std::size_t k = 0; k < text.size(); ++k) {
        text[k]->childOffsetX = -255;
        text[k]->childOffsetY = 20.0 * static_cast<double>(k) + top;
    }
}

std::string BarItem::turnInLine(const definitions::quest::QuestDefinition& job) {
    if (job.reward <= 0) return "Good work, captain. We are square.";
    return "Good work, captain. Here is your $" + qor::tools::HumanReadable::formatInteger(job.reward) + ", as promised.";
}

void BarItem::doBusyTalk() { say("Come back when you're not busy!", false); }

void BarItem::doQuestTalk() {
    // The stage's text comes before any test of the quest. Hiding the button makes it a single
    // talk, as _update ignores a hidden button.
    if (bp->questStage) {
        say(bp->questStage->overrideText(bp->name));
        drinkButton->hide();
        return;
    }
    if (quest->accepted) {
        if (!quest->complete()) {
            say("Come back when you're done!", false);
            return;
        }
        // Handing back marks the current stage as done; the range test covers a stage index that
        // points at no stage.
        if (quest->stage >= 0 && quest->stage < static_cast<int>(quest->stages.size()))
            quest->stages[static_cast<std::size_t>(quest->stage)]->done = true;
        drinkButton->hide();
        // The one who gave the job ends it, and pays in the same breath.
        say(turnInLine(*quest));
        return;
    }
    // An offer takes two clicks: the first tells the job and turns the button into "Accept", the
    // second gets past this block and takes it on.
    if (!hasTalked) {
        hasTalked = true;
        drinkButton->getHelper()->setupButton("Accept", "", qor::Config::buttonFontSize, qor::Config::buttonFontColor);
        say("Job: " + quest->name, false, true);
        // What the job asks first, so that the player knows what Accept takes on.
        if (!quest->stages.empty() && quest->stages.front() && !quest->stages.front()->description.empty()) {
            const core::RandomAside aside;
            say(quest->stages.front()->description, false);
        }
        // A fakeReward above 0 is shown in place of the real one: with 500 and 200 the offer says
        // $500, while turnInLine names $200.
        const int shown = quest->fakeReward > 0 ? quest->fakeReward : quest->reward;
        say(shown > 0 ? "Reward: $" + qor::tools::HumanReadable::formatInteger(shown) : "Reward: Negotiable", false);
        return;
    }
    if (assigned) return;
    drinkButton->hide();
    say("Quest Accepted!", false, true);
    if (const auto player = base::WorldData::runningPlayer()) {
        // The player gets a copy to run; the row keeps its own quest object. The copy is in the
        // player's list before init is called.
        auto running = quest->copyForNewQuest();
        player->quests.push_back(running);
        running->init();
    }
    assigned = true;
    // acceptDialog counts from 1, with 0 for none: 3 opens dialog 2.
    if (quest->acceptDialog != 0) dialog::DialogView::installed().open(quest->acceptDialog - 1, quest->dialogFile);
}

std::string BarItem::tradeTip(const std::string& suffix) {
    const auto quotes = definitions::Quotes::getSingleton();
    // One coin toss chooses both the quote and the kind of extreme price asked of the dock, so the
    // two agree.
    const bool high = core::PlainRandom::next() >= 0.5;
    std::string line = quotes->get("bar_commodity" + suffix, high ? "high" : "low");
    std::string commodity;
    const auto world = base::WorldData::getSingleton();
    if (world && world->definition && !world->definition->galaxies.empty()) {
        const auto& docks = world->definition->galaxies[0]->dockLocations;
        // Docks are drawn at random until one fits, with repeats possible; the limit of 100 ends
        // the search when none does.
        for (int draw = 0; draw < TIP_DRAWS && !docks.empty(); ++draw) {
            const auto& dock =
                docks[static_cast<std::size_t>(qor::tools::Random::randInt(0, static_cast<int>(docks.size()) - 1))];
            if (!dock || dock->targetSolarSystem != -1 || dock->name.empty()) continue;
            commodity = dock->getExtremePrice(high);
            if (commodity.empty()) continue;
            line = core::replaceAll(line, "<PLANET>", dock->name);
            break;
        }
    }
    line = core::replaceAll(line, "<COMMODITY>", commodity);
    // A <PLANET> still in the line means that no dock was found, so a general hint replaces the
    // tip.
    if (line.find("<PLANET>") != std::string::npos) line = quotes->get("bar_meaningful" + suffix, "");
    return line;
}

std::string BarItem::drinkLine() {
    const auto player = base::WorldData::runningPlayer();
    // Acts count from 0 here and from 1 in the section names: act 0 ends the suffix in "_1". The
    // player must exist, which talk checks before it calls this.
    const std::string suffix = "_" + player->character + "_" + std::to_string(player->act + 1);
    const auto quotes = definitions::Quotes::getSingleton();
    // Until a hint or tip is given, a drink brings gossip with a chance of 40%, and a hint or a
    // trade tip with 30% each. After that it is gossip for good.
    if (core::PlainRandom::next() < 0.4 || hadImportant) {
        drinks += 1;
        // Only drinks answered from this branch count: 1 to 6 give gossip, 7 to 10 the drunk
        // lines, 11 and more the really drunk ones.
        const char* section = drinks > 10 ? "bar_reallydrunk" : drinks > 6 ? "bar_drunk" : "bar_gossip";
        return quotes->get(section + suffix, "");
    }
    hadImportant = true;
    if (core::PlainRandom::next() < 0.5) return quotes->get("bar_meaningful" + suffix, "");
    return tradeTip(suffix);
}

void BarItem::talk() {
    const auto player = base::WorldData::runningPlayer();
    if (!player) return;
    // Exactly 10 is enough. Too little money ends the talk before anything is paid or said.
    if (player->money < DRINK_PRICE) {
        gui::LowMoneyNotify::create();
        return;
    }
    player->changeMoney(-std::int64_t{DRINK_PRICE});
    qor::audio::GameSound::playSound("buydrink.mp3");
    say(drinkLine());
}

// Runs once per row, as say calls it only while bigPanel is 0. The growth applies to each half: a
// big row adds 120 to the panel's scrolling extent, a huge one 240.
void BarItem::grow() {
    const bool huge = bp && bp->questStage;
    const int growth = huge ? HUGE_GROWTH : BIG_GROWTH;
    setImage(qor::resource::Resources::getImage(huge ? "shop-hugecontainer0001.png" : "shop-bigcontainer0001.png"));
    bigPanel = huge ? 2 : 1;
    if (auto panel = parentPanel.lock()) panel->scrollingExtent += 2 * growth;
    if (!children) return;
    for (const auto& child : *children) {
        // The parts move up with the new top edge, and their positions are worked out at once from
        // the new offsets. At scale 1 a name at offset -10 goes to -70 in a big row.
        child->childOffsetY -= growth;
        child->position->x = position->x + child->childOffsetX * scaleX;
        child->position->y = position->y + child->childOffsetY * scaleY;
    }
}

void BarItem::say(const std::string& words, bool newMessage, bool highlight) {
    if (bigPanel == 0) grow();
    const auto lines = qor::tools::HumanReadable::splitIntoLines(words, " ", LINE_WIDTH);
    // A new message turns the earlier lines and their dashes tan, so that only the latest stands
    // out in white. Follow-up lines, with newMessage false, leave the earlier colours alone and
    // get no dash.
    if (newMessage)
        for (const auto& old : text) {
            old->getHelper()->setText(old->vars->get("originalText").toString(), 12, TAN);
            if (const auto bullet = old->vars->get(BULLET_KEY).as<Entity>()) bullet->getHelper()->setText("-", 16, TAN);
        }
    const std::size_t most = bigPanel == 2 ? HUGE_LINES : BIG_LINES;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        auto line = textPart(lines[k], 12, newMessage || highlight ? WHITE : TAN, -1);
        // Keeps the words with the line, as recolouring it later means setting its text again.
        line->vars->set("originalText", core::Dynamic(lines[k]));
        line->skipRender = static_cast<int>(k);
        text.push_back(line);
        // With five lines allowed and four present, a message of three lines drops the two oldest.
        // A message longer than the limit loses its own first lines.
        while (text.size() > most) {
            text.front()->remove();
            text.erase(text.begin());
        }
        // The offset is only provisional: _update gives each line its place by its index in text.
        addChild(line, 0, 0);
        if (newMessage && k == 0) {
            auto bullet = textPart("-", 16, WHITE, 1);
            bullet->viewportY1 = viewportY1;
            bullet->viewportY2 = viewportY2;
            line->addChild(bullet, -BULLET_GAP, 0);
            // Kept by name: the line's first child is not its dash once its text is drawn.
            line->vars->set(BULLET_KEY, core::Dynamic(bullet));
        }
    }
    // Comes last, when a first message has already enlarged the row.
    if (auto panel = parentPanel.lock()) panel->arrangeItems();
}

CORE_FIELDS(BarItem, quest, questDisplay, nameDisplay, drinkButton, bribeButton, bigPanel, parentPanel, text, bp,
            hadImportant, drinks, hasTalked, assigned)

}  // namespace panels
