/*
 * Builds the captain list once, when it is created, and then polls its buttons on each update.
 * Building copies the menu's profiles, adds a null entry while a new captain still fits, and makes
 * one row per entry. Each row moves the running height Y down, and the lines about unplayable
 * saves start from where it ends. Play buttons and profile entries share one index, so both must
 * keep the same order. Once the closing flag is set, clicks are no longer handled.
 */
#include "menu/SelectProfileMenu.h"

#include <filesystem>

#include "core/RandomAside.h"

#include "definitions/character/PlayerDefinition.h"
#include "gui/SaveProblemNotify.h"
#include "base/SavedData.h"
#include "menu/CreateProfileMenu.h"
#include "menu/DeleteProfileMenu.h"
#include "menu/MainMenu.h"
#include "qor/Config.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"

namespace menu {

using qor::Config;

namespace {
void fadeInRow(qor::game::Entity& e, int offset) {
    auto gui = e.getGUIHelper();
    gui->fadeAlpha();
    gui->fadeSlide(200);
    gui->fadeIn(offset, 0.05, 25);
}
}  // namespace

std::shared_ptr<SelectProfileMenu> SelectProfileMenu::create() {
    auto m = std::make_shared<SelectProfileMenu>();
    m->construct();
    return m;
}

void SelectProfileMenu::construct() {
    InterfaceBase::construct();
    setIsScreenCoordinates(true);
    const auto menu = MainMenu::current();
    if (menu) playerProfiles = menu->profiles();
    // The list is a copy, so the null that stands for the New row never reaches the saved
    // profiles. Three captains give four rows with New last; four captains give four rows and no
    // New.
    if (playerProfiles.size() < MAX_PROFILES) playerProfiles.push_back(nullptr);
    setLayerByName("gui0");
    position->x = Config::gameWindowWidth / 2.0;
    position->y = 400;
    if (const auto s = getScene()) s->guiLayerPush();
    for (std::size_t i = 0; i < playerProfiles.size(); ++i) createProfileDisplay(playerProfiles[i], static_cast<int>(i));
    back = createButton("Back");
    back->position->x = MainMenu::backx();
    back->position->y = MainMenu::backy;
    back->setIsScreenCoordinates(true);
    // The count is final only after the loop: four rows fade in with offsets 5, 10, 15 and 20, and
    // Back follows with 24.
    fadeInRow(*back, 6 * profileCount);
    // Without a menu there is no saved data to read, and the list holds just the New row.
    if (!menu) return;
    listUnplayable(menu->savedData->unplayable);
    tellReadProblem(*menu->savedData);
}

void SelectProfileMenu::listUnplayable(const std::vector<base::SaveFolder::Unplayable>& files) {
    if (files.empty()) return;
    std::vector<std::string> lines{"Saved games that cannot be played, in " +
                                   std::filesystem::path(files.front().path).parent_path().string() + ":"};
    // Five files give the heading, three names and "and 2 more".
    for (std::size_t i = 0; i < files.size() && i < MOST_UNPLAYABLE_LINES; ++i)
        lines.push_back(std::filesystem::path(files[i].path).filename().string() + " " + files[i].why);
    if (files.size() > MOST_UNPLAYABLE_LINES)
        lines.push_back("and " + std::to_string(files.size() - MOST_UNPLAYABLE_LINES) + " more");
    // Y already points at the next row, so half a row is taken back to reach the lower edge of the
    // last one: two rows give 188 + 173 - 47 + 8 = 322. Four rows start the lines at 510, past the
    // limit of 523 - 22 = 501, so they move beside Back. Three rows with the most lines, five, end
    // at 416 + 80 = 496 and keep the usual x.
    double y = Y + FIRST_ROW_Y - ROW_HEIGHT / 2.0 + UNPLAYABLE_GAP;
    // Under a full list the lines reach down to Back: they stand beside it.
    const bool besideBack = y + UNPLAYABLE_LINE_HEIGHT * static_cast<double>(lines.size()) > MainMenu::backy - BACK_HALF_HEIGHT;
    for (const std::string& text : lines) {
        auto line = Entity::create();
        line->setLayerByName("gui0");
        line->getHelper()->setText(text, UNPLAYABLE_FONT_SIZE);
        line->setHandleX(-1);
        line->position->x = besideBack ? UNPLAYABLE_BESIDE_BACK_X : UNPLAYABLE_X;
        line->position->y = y;
        line->setIsScreenCoordinates(true);
        fadeInRow(*line, 5 * profileCount);
        unplayableLines.push_back(line);
        y += UNPLAYABLE_LINE_HEIGHT;
    }
}

// The text is cleared in the shared saved data, not in this menu, so a list opened later finds it
// empty and shows no notice.
void SelectProfileMenu::tellReadProblem(base::SavedData& saved) {
    if (saved.readProblem.empty()) return;
    gui::SaveProblemNotify::create(saved.readProblemHeading, saved.readProblem);
    saved.readProblem.clear();  // told once
}

void SelectProfileMenu::createProfileDisplay(const Profile& profile, int) {
    ++profileCount;
    auto container = Entity::create();
    container->setImage(qor::resource::Resources::getImage("profile-container.png"));
    container->setLayerByName("gui1");
    container->position->x = Config::gameWindowWidth / 2.0;
    container->position->y = Y + FIRST_ROW_Y;
    container->setIsScreenCoordinates(true);
    fadeInRow(*container, 5 * profileCount);
    profiles.push_back(container);
    if (profile) {
        const auto line = [&](const std::string& text, double dy) {
            auto t = Entity::create();
            t->setLayerByName("gui0");
            t->getHelper()->setText(text);
            container->addChild(t, -275, dy);
            t->setHandleX(-1);
        };
        line(profile->name, -16);
        line("Level " + std::to_string(profile->level), 12);
        auto play = createButton("Play");
        container->addChild(play, 214, -20);
        playButtons.push_back(play);
        auto del = createButton("Delete");
        container->addChild(del, 214, 20);
        deleteButtons.push_back(del);
    } else {
        auto fresh = createButton("New");
        container->addChild(fresh, 214, -20);
        playButtons.push_back(fresh);
        // An empty list says so, and what makes a captain, instead of showing a bare row.
        if (profileCount == 1) {
            // The note is made aside, as Back is in the free trade menu, so that this extra entity
            // does not shift the chances a seeded game draws.
            const core::RandomAside aside;
            auto note = Entity::create();
            note->setLayerByName("gui0");
            note->getHelper()->setText(NO_CAPTAINS);
            container->addChild(note, -275, -16);
            note->setHandleX(-1);
        }
    }
    Y += ROW_HEIGHT;
}

void SelectProfileMenu::slideOut() {
    closing = true;
    back->getGUIHelper()->fadeOut();
    for (const auto& row : profiles) row->getGUIHelper()->fadeOut();
    for (const auto& line : unplayableLines) line->getGUIHelper()->fadeOut();
}

void SelectProfileMenu::_update() {
    // On its way out the list takes no more clicks: a second click on New would open a
    // second creation screen, a second Play start the game twice.
    if (closing) return;
    const auto menu = MainMenu::current();
    if (back->getHelper()->mHit()) {
        slideOut();
        if (const auto s = getScene()) s->guiLayerPop();
        if (menu) menu->setupButtons();
        return;
    }
    for (std::size_t i = 0; i < playButtons.size(); ++i) {
        if (!playButtons[i]->getHelper()->mHit()) continue;
        if (playerProfiles[i]) {
            // Only the flag is set: the rows are not faded out here, but a second click is already
            // ignored.
            closing = true;
            playerProfiles[i]->runGame();
        } else {
            slideOut();
            if (menu) menu->registerButtons({CreateProfileMenu::create()});
        }
        return;
    }
    // Only profile rows have a Delete button and the New row comes last, so the same index still
    // finds the right profile.
    for (std::size_t i = 0; i < deleteButtons.size(); ++i) {
        if (!deleteButtons[i]->getHelper()->mHit() || !playerProfiles[i]) continue;
        const auto profile = playerProfiles[i];
        remove();
        DeleteProfileMenu::create(profile);
        return;
    }
}

// Rows and unplayable lines are not added as children of this menu, so they are removed one by
// one.
void SelectProfileMenu::_remove() {
    for (const auto& row : profiles) row->remove();
    for (const auto& line : unplayableLines) line->remove();
}

CORE_REGISTER(SelectProfileMenu) {
    CORE_ADD_FIELDS(SelectProfileMenu, profiles, playButtons, deleteButtons, back, Y, profileCount)
}

}  // namespace menu
