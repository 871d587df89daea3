/*
 * Shows the captain's profile and lets free skill points be spent on skills. construct() reads the
 * player definition and lays out the name, the experience bar and a row for each skill. addStat()
 * builds the rows in order, so one index finds a skill's value, its level text and its "+" button
 * in their separate lists. After that _update() runs the panel: while points are free it passes
 * clicks to spendPoints(), which writes straight into the player definition, and once none are
 * left it takes the buttons and the points label away.
 */
#include "panels/PlayerPanel.h"

#include <cctype>

#include "base/WorldData.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "screens/Bar.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"

namespace panels {

using qor::game::Entity;

namespace {

// The order matters: addStat() pairs the first name with skills[0], the second with skills[1] and
// so on.
const char* const SKILLS[] = {"Weapons", "Piloting", "Navigation", "Trade"};
constexpr int X0 = 110;
constexpr int PLAYER_WHITE = 0xFFFFFF;
constexpr int SCROLL_SHIFT = 103 - 13;
constexpr int PLUS_SIZE = 24;  // the "+" that raises a skill, large enough to read as one

// The result goes into the quote key and the picture's file name, so "Weapons" leads to
// "skill-weapons.png". The cast to unsigned char is needed because tolower() is undefined for
// negative values.
std::string lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

Entity::Ptr rowText(const std::string& text, int size = -1) {
    auto e = Entity::create();
    e->getHelper()->setText(text, size, qor::Config::defaultTextColor);
    e->setHandleX(-1);
    return e;
}

}  // namespace

std::shared_ptr<PlayerPanel> PlayerPanel::create() {
    auto panel = std::make_shared<PlayerPanel>();
    panel->construct();
    return panel;
}

// Both figures are measured from the threshold of the level below. With thresholds of 100 and 250
// and an experience of 160 the result is {60, 150}. Fractions are cut off.
std::pair<int, int> PlayerPanel::levelProgress(const definitions::character::PlayerDefinition& player) {
    const double below = player.experienceForLevel(player.level - 1);
    const int current = static_cast<int>(player.experience - below);
    const int need = static_cast<int>(player.experienceForLevel(player.level) - below);
    return {current, need};
}

void PlayerPanel::construct() {
    // The list must exist before addStat() runs, which makes no "+" without it.
    levelUpButtons = std::make_shared<std::vector<Ptr>>();
    PanelBase::construct();
    typeName = "Player";
    const auto world = base::WorldData::getSingleton();
    definition = world ? world->player : nullptr;
    if (!definition) return;
    const int y0 = scrollAreaStart + 45;
    createTextDisplay(definition->name, X0, y0, 16, PLAYER_WHITE)->setHandleX(-1);
    createTextDisplay("Level: " + std::to_string(definition->level), X0, y0 + 20)->setHandleX(-1);

    auto bar = screens::Bar::create("experience-backing.png", "experience-front.png", "gui5");
    bar->position->x = bar->getWidth() / 2 + X0;
    bar->position->y = y0 + 60;
    bar->setTag("Experience");
    const auto [current, need] = levelProgress(*definition);
    // The bar is thinner than a line of text: the figure stands above its right end.
    bar->setEndTag(qor::tools::HumanReadable::formatInteger(current) + " / " +
                   qor::tools::HumanReadable::formatInteger(need));
    // The cast keeps the fraction: 60 of 150 gives 0.4, where integer division would give 0. A
    // span of zero shows an empty bar.
    bar->setProgress(need > 0 ? static_cast<double>(current) / need : 0);
    addChild(bar);
    if (definition->freeSkillPoints > 0) {
        skillPoints = createTextDisplay("Free Skill Points: " + std::to_string(definition->freeSkillPoints), 678, y0 + 59);
        skillPoints->setHandleX(1);
    }
    for (const char* skill : SKILLS) addStat(skill);
    // The start moves down after the rows are built, so their upper clip edge is set again. The
    // name, level and bar keep the places worked out from the old start.
    scrollAreaStart += SCROLL_SHIFT;
    for (const auto& row : stats) row->viewportY1 = scrollAreaStart;
}

PlayerPanel::Ptr PlayerPanel::addStat(const std::string& name) {
    auto row = Entity::create();
    statEntities.push_back(row);
    row->viewportY1 = scrollAreaStart;
    row->viewportY2 = scrollAreaEnd;
    row->setLayer(layer.lock());
    row->setImage(qor::resource::Resources::getImage("shop-mediumcontainer0001.png"));
    row->setIsScreenCoordinates(true);
    const auto add = [&](const Ptr& part, double x, double y) {
        part->setLayer(layer.lock());
        part->setIsScreenCoordinates(true);
        row->addChild(part, x, y);
        return part;
    };
    add(rowText(name), -220, -24);
    // A skill missing from the player's list, or a missing player, shows as level 0 instead of
    // reading past the end.
    const int value = definition && currentStat < static_cast<int>(definition->skills.size())
                          ? definition->skills[static_cast<std::size_t>(currentStat)]
                          : 0;
    levelDisplay.push_back(add(rowText("Level: " + std::to_string(value)), -60, -24));
    const auto quotes = definitions::Quotes::getSingleton();
    const auto text = quotes ? quotes->get("playerstats", lower(name)) : std::string();
    const auto lines = qor::tools::HumanReadable::splitIntoLines(text, " ", DESCRIPTION_LINE);
    // Lines stand 15 apart from -3 down, so the third is at 27.
    for (std::size_t i = 0; i < lines.size(); ++i) add(rowText(lines[i], 12), -220, 15 * static_cast<double>(i) - 3);
    auto icon = Entity::create();
    icon->setImage(qor::resource::Resources::getImage("skill-" + lower(name) + ".png"));
    add(icon, -260, 0);
    // The free points do not change while the rows are built, so either each row gets a button or
    // none does. That keeps a button's index equal to its skill's.
    if (definition && definition->freeSkillPoints > 0 && levelUpButtons) {
        auto plus = Entity::create();
        plus->setImage(qor::resource::Resources::getImage("button0002.png"));
        // The label takes the button's layer when it is made: on none, it would not be drawn.
        plus->setLayer(layer.lock());
        plus->getHelper()->setupButton("+", "", PLUS_SIZE, qor::Config::buttonFontColor);
        add(plus, 210, 0);
        levelUpButtons->push_back(plus);
    }
    // This comes after the last part is added, so that the "+" is clipped with the rest.
    if (row->children)
        for (const auto& part : *row->children) {
            part->viewportY1 = row->viewportY1;
            part->viewportY2 = row->viewportY2;
        }
    currentStat += 1;
    stats.push_back(row);
    return row;
}

// Needs a definition, which _update() checks first.
void PlayerPanel::spendPoints() {
    auto& skills = definition->skills;
    for (std::size_t i = 0; i < skills.size() && levelUpButtons && i < levelUpButtons->size(); ++i) {
        const auto& button = (*levelUpButtons)[i];
        // At level 3 the cap is 6: a skill at 6 loses its button, one at 5 can still be raised.
        if (skills[i] >= SKILL_CAP_PER_LEVEL * definition->level) {
            button->hide();
            continue;
        }
        // The points are tested again for each button because an earlier one in the same pass may
        // have spent the last.
        if (!button->getHelper()->mHit() || definition->freeSkillPoints <= 0) continue;
        skills[i] += 1;
        levelDisplay[i]->getHelper()->setText("Level: " + std::to_string(skills[i]), -1, qor::Config::defaultTextColor);
        definition->freeSkillPoints -= 1;
        if (skillPoints)
            skillPoints->getHelper()->setText("Free Skill Points: " + std::to_string(definition->freeSkillPoints),
                                              TEXT_SIZE, TEXT_COLOUR);
    }
}

void PlayerPanel::_update() {
    PanelBase::_update();
    arrange(stats, ROW_SPACING);
    if (!definition) return;
    if (definition->freeSkillPoints > 0) {
        spendPoints();
        return;
    }
    if (skillPoints) skillPoints->remove();
    skillPoints = nullptr;
    // Clearing the list afterwards makes this happen once, and later frames find nothing to
    // remove.
    if (levelUpButtons)
        for (const auto& button : *levelUpButtons) button->remove();
    levelUpButtons = nullptr;
}

void PlayerPanel::_remove() {
    PanelBase::_remove();
    // addStat() does not make the rows children of the panel, so they are removed one by one.
    for (const auto& row : stats) row->remove();
}

CORE_REGISTER(PlayerPanel) {
    CORE_ADD_FIELDS(PlayerPanel, stats, definition, levelDisplay, skillPoints, currentStat, statEntities)
}

}  // namespace panels
