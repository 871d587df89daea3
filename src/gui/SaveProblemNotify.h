#pragma once
// The notice that the saved game has a problem the player must know of: a save that could
// not be written (the folder and the system's reason), a file that could not be read (what
// became of it), a save that went on all the same (a file kept aside, a folder that cannot
// be locked). It has an OK button and, for a question, one other; the creator gives the
// wording and what each answer does. Each notice is written to the terminal too, once, in
// its own words.

#include <functional>
#include <memory>
#include <string>

#include "dialog/Notify.h"

namespace gui {

class SaveProblemNotify : public dialog::Notify {
public:
    CORE_CLASS(SaveProblemNotify, "gui.SaveProblemNotify", dialog::Notify)

    // Below the menu's logo, whose letters would cover the notice's caption.
    static constexpr double MENU_SHIFT_DOWN = 120;

    static std::shared_ptr<SaveProblemNotify> create(const std::string& title, const std::string& message,
                                                     const std::string& okLabel = "OK",
                                                     const std::string& otherLabel = "");

    std::string heading;
    std::string message;
    std::string okLabel = "OK";
    std::string otherLabel;
    std::function<void()> onOk;
    std::function<void()> onOther;
    bool inMainMenu = false;

    void _init() override;
    // Plain over a game scene, which stays in sight around it. In the main menu it stands on
    // the backing of every other notice, which hides the lists and buttons under it: a
    // captain's row would otherwise show around its edges.
    std::string getConceptBackingName() const override;
    std::string getBackingName() const override;
    std::string getTitle() override { return heading; }
    std::string text() override { return message; }
    std::string okName() override { return okLabel; }
    std::string otherName() override { return otherLabel; }
    void _okHit() override;
    void _otherHit() override;
};

}  // namespace gui
