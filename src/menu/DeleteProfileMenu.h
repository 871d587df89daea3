#pragma once
// The question a profile row's Delete opens: "Are you sure ...", Delete or Cancel. Delete
// takes the captain out of the saved profiles in memory (the file follows at the next save);
// either answer shows a fresh profile list.

#include <memory>
#include <string>

#include "dialog/Notify.h"

namespace definitions::character {
class PlayerDefinition;
}

namespace menu {

class DeleteProfileMenu : public dialog::Notify {
public:
    CORE_CLASS(DeleteProfileMenu, "menu.DeleteProfileMenu", dialog::Notify)

    static constexpr double SHIFT_DOWN = 90;

    static std::shared_ptr<DeleteProfileMenu> create(
        const std::shared_ptr<definitions::character::PlayerDefinition>& profile);

    std::shared_ptr<definitions::character::PlayerDefinition> profile;

    void _init() override;
    std::string getConceptBackingName() const override { return ""; }
    std::string getBackingName() const override { return ""; }
    std::string getPortraitName() const override { return ""; }
    std::string getTitleIcon() const override { return ""; }
    std::string text() override;
    std::string okName() override { return "Delete"; }
    std::string otherName() override { return "Cancel"; }
    void _okHit() override;
    void _otherHit() override;
};

}  // namespace menu
