#pragma once
// The version check of the main menu: it asks the game's server for the newest version and,
// when that is greater than the game's own, shows "Update available: ..." at the top of the
// screen with a Download button that opens the download page. A check that fails, gets no
// reply, or replies after the player left the menu shows nothing.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace qor::tools {
class SafeRequest;
}

namespace menu {

class UpdateDisplay : public qor::game::Entity {
public:
    CORE_CLASS(UpdateDisplay, "menu.UpdateDisplay", qor::game::Entity)

    static constexpr const char* PATH = "/gameversion/vellumar/";

    static std::shared_ptr<UpdateDisplay> create();

    std::shared_ptr<qor::tools::SafeRequest> sq;
    Ptr b;  // Download, once a newer version was reported

    void _init() override;
    void _update() override;
    virtual void finish();

    // The leading decimal number of the text (after white space); NaN when there is none.
    static double leadingNumber(const std::string& text);
};

}  // namespace menu
