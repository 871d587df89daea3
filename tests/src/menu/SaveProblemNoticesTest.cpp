// What the menu does when the saved game has a problem: a new captain that cannot be saved is
// not started without asking, an options save that fails is told with its folder and reason,
// a damaged or unreadable file is told over the captains' list, the saved games that cannot
// be played stand under it, a second copy of the game is told at once that it will not save;
// and each notice is told on the terminal too, in the same words.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "definitions/character/PlayerDefinition.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "gui/SaveProblemNotify.h"
#include "menu/CreateProfileMenu.h"
#include "menu/HorizSlider.h"
#include "menu/SelectFreeTradeMenu.h"
#include "menu/SelectProfileMenu.h"
#include "platform/DiskSteps.h"
#include "qor/templates/SavingIndicator.h"
#include "src/menu/MenuWorld.h"

namespace menu_test {
namespace {

using gui::SaveProblemNotify;
using menu::SelectProfileMenu;

class SaveProblemNotices : public MenuWorld {
protected:
    // From here on the save folder is inside a plain file: no one, root included, can write it.
    std::string breakSaveFolder() {
        std::ofstream(saveDir / "plain") << "a file";
        const std::string folder = (saveDir / "plain" / "saves").string();
        platform::Files::setSaveDir(folder);
        return folder;
    }
    void showList() {
        click(*menu->play);
        tick(30);
    }
    // From the captains' list: New, a name and free trade, up to the moment the captain
    // would start.
    void makeCaptain(const std::string& name) {
        tick(30);  // the list fades in
        const auto list = find<SelectProfileMenu>();
        ASSERT_TRUE(list);
        click(*list->playButtons.back());
        tick(30);
        type(name);
        press(13);
        tick(40);
        const auto choice = find<menu::SelectFreeTradeMenu>();
        ASSERT_TRUE(choice);
        clickAt(screenX(*choice->bottom), screenY(*choice->bottom) + 60);
        tick(20);
    }
};

TEST_F(SaveProblemNotices, ACaptainThatCannotBeSavedIsStartedOnlyWhenThePlayerSaysSo) {
    open();
    const std::string folder = breakSaveFolder();
    showList();
    makeCaptain("nell");
    EXPECT_EQ(machine->scenes.size(), 1u) << "no game yet";
    auto notice = find<SaveProblemNotify>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->message, "The game could not be saved in " + folder +
                                   ": Not a directory. Play this captain without saving, or go back?");
    tick(40);
    ASSERT_TRUE(menu->savingIndicator);
    EXPECT_FALSE(menu->savingIndicator->getImage()) << "the notice tells it: no sign on the frame above it";
    click(*notice->other);  // Back
    tick(40);
    EXPECT_TRUE(menu->profiles().empty()) << "the list is as the file has it";
    const auto list = find<SelectProfileMenu>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->playerProfiles, std::vector<SelectProfileMenu::Profile>{nullptr}) << "only the New row";
}

TEST_F(SaveProblemNotices, PlayUnsavedStartsTheCaptainThatCouldNotBeSaved) {
    open();
    breakSaveFolder();
    showList();
    makeCaptain("nell");
    const auto notice = find<SaveProblemNotify>();
    ASSERT_TRUE(notice);
    tick(40);
    click(*notice->ok);  // Play unsaved
    tick(2);
    EXPECT_EQ(machine->scenes.size(), 3u);
    ASSERT_EQ(menu->profiles().size(), 1u);
    EXPECT_EQ(menu->profiles()[0]->name, "Nell");
}

TEST_F(SaveProblemNotices, AnOptionsSaveThatFailsIsToldOnce) {
    open();
    click(*menu->options);
    tick(40);
    const std::string folder = breakSaveFolder();
    menu->soundSlider->setValue(0.3);
    tick();
    menu->soundSlider->setValue(0.4);
    tick();
    EXPECT_EQ(count<SaveProblemNotify>(), 1u);
    const auto notice = find<SaveProblemNotify>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->heading, "Options Not Saved");
    EXPECT_EQ(notice->message, "The game could not be saved in " + folder + ": Not a directory.");
}

TEST_F(SaveProblemNotices, ADamagedFileIsToldOverTheListOnce) {
    std::ofstream(saveDir / "save.dat") << "json/[1,2]";
    open();
    click(*menu->play);
    tick(30);
    auto notice = find<SaveProblemNotify>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->heading, "Saved Game Damaged");
    EXPECT_EQ(notice->message, "Your saved game could not be read: it holds no saved captains. It was kept as " +
                                   (saveDir / "save.dat.bad").string() +
                                   ". There is no earlier save, so the list starts empty.");
    tick(40);
    click(*notice->ok);
    tick(40);
    EXPECT_EQ(count<SaveProblemNotify>(), 0u);
    click(*find<SelectProfileMenu>()->back);
    tick(30);
    click(*menu->play);
    tick(30);
    EXPECT_EQ(count<SaveProblemNotify>(), 0u) << "told once";
}

TEST_F(SaveProblemNotices, AFileThatCannotBeReadIsToldWithItsPathAndTheReason) {
    std::filesystem::create_directory(saveDir / "save.dat");
    open();
    click(*menu->play);
    tick(30);
    const auto notice = find<SaveProblemNotify>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->heading, "Saved Game Unreadable");
    EXPECT_EQ(notice->message, "Your saved game " + (saveDir / "save.dat").string() +
                                   " could not be read: Is a directory. It was left as it is, and the game will not "
                                   "save over it while it cannot be read. There is no earlier save, so the list "
                                   "starts empty.");
}

TEST_F(SaveProblemNotices, TheSavedGamesThatCannotBePlayedStandUnderTheList) {
    std::ofstream(saveDir / "save.dat.bad") << "json/[1,2]";
    std::ofstream(saveDir / "save.dat.bak.bad") << "json/{";
    open();
    showList();
    const auto list = find<SelectProfileMenu>();
    ASSERT_TRUE(list);
    std::vector<std::string> lines;
    for (const auto& line : list->unplayableLines) lines.push_back(line->vars->get("oldText").toString());
    EXPECT_EQ(lines, (std::vector<std::string>{"Saved games that cannot be played, in " + saveDir.string() + ":",
                                               "save.dat.bad is damaged: it holds no saved captains",
                                               "save.dat.bak.bad is damaged: its text is broken at position 2"}));
    EXPECT_EQ(count<SaveProblemNotify>(), 0u) << "nothing new happened to them in this run";
}

TEST_F(SaveProblemNotices, ASecondCopyIsToldAtOnceAndGetsItsMenuAfterwards) {
    // Another program holds the folder: the lock is taken through a file of its own.
    const int other = ::open((saveDir / "vellumar.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    ASSERT_EQ(::write(other, "4242\n", 5), 5);
    open();
    const auto notice = find<SaveProblemNotify>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->heading, "Saved Games In Use");
    EXPECT_EQ(notice->message, "Another copy of the game (process 4242) is using your saved games in " +
                                   saveDir.string() +
                                   ". This copy plays without saving, so that neither writes over the captains the "
                                   "other saves: play in the other copy, or close it and start this one again.");
    EXPECT_FALSE(menu->play) << "the menu's buttons wait for the notice";
    tick(40);
    click(*notice->ok);
    tick(40);
    EXPECT_TRUE(menu->play);
    EXPECT_FALSE(menu->savedData->save());
    ::close(other);
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

// The lines of the terminal's text that name the save folder.
std::vector<std::string> linesNaming(const std::string& text, const std::string& folder) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(folder) != std::string::npos) lines.push_back(line);
    return lines;
}

}  // namespace

// Whatever the screen tells of the saved games the terminal tells too, once and in the same
// words, and the terminal tells nothing of them the screen does not: a second copy, a folder
// that cannot be locked, a damaged file, a save that could not keep the one it replaced.
TEST_F(SaveProblemNotices, EveryNoticeIsToldOnTheTerminalInTheScreensWords) {
    using platform::DiskSteps;
    int other = -1;  // another program's hold of the lock file
    struct Case {
        const char* what;
        std::function<void()> before;  // the folder before the menu opens
        std::function<void()> after;   // what the player does in the menu
        const char* heading;
    } cases[] = {
        {"a second copy",
         [&] {
             other = ::open((saveDir / "vellumar.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
             ::flock(other, LOCK_EX);
         },
         [] {}, "Saved Games In Use"},
        {"a folder that cannot be locked",
         [] {
             DiskSteps::setFault([](DiskSteps::Step step, std::string_view) { return step == DiskSteps::Step::Lock ? ENOLCK : 0; });
         },
         [] {}, "Saved Games Not Locked"},
        {"a damaged file", [&] { std::ofstream(saveDir / "save.dat") << "json/[1,2]"; }, [&] { showList(); },
         "Saved Game Damaged"},
        {"a save that could not keep the one it replaced (no inodes left)", [] {},
         [&] {
             ASSERT_TRUE(menu->savedData->save());  // a file of this run's to replace
             click(*menu->options);
             tick(40);
             DiskSteps::setFault([](DiskSteps::Step step, std::string_view path) {
                 const bool previous = path.find("save.dat.bak") != std::string_view::npos;
                 return previous && (step == DiskSteps::Step::Link || step == DiskSteps::Step::Create) ? ENOSPC : 0;
             });
             menu->soundSlider->setValue(0.3);
             tick();
         },
         "Options Saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.before();
        testing::internal::CaptureStderr();
        open();
        c.after();
        const std::string terminal = testing::internal::GetCapturedStderr();
        if (other >= 0) ::close(other);
        other = -1;
        DiskSteps::setFault(nullptr);
        ASSERT_EQ(count<SaveProblemNotify>(), 1u);
        const auto notice = find<SaveProblemNotify>();
        EXPECT_EQ(notice->heading, c.heading);
        EXPECT_EQ(linesNaming(terminal, saveDir.string()),
                  std::vector<std::string>{notice->heading + ": " + notice->message});
    }
}

}  // namespace menu_test
