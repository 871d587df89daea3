#pragma once
// The one question the main menu asks at its start when the game-data store knows the
// player's server key and the profiles are not yet marked for it: put this computer's
// profiles online? OK marks them and saves; Cancel changes nothing; both bring up the menu's
// buttons. The store of this game never knows a key, so the game never shows it.

#include <memory>

#include "screens/InterfaceBase.h"

namespace menu {

class OnlineProfilePopup : public screens::InterfaceBase {
public:
    CORE_CLASS(OnlineProfilePopup, "menu.OnlineProfilePopup", screens::InterfaceBase)

    static constexpr const char* TITLE = "Put Profiles Online?";
    static constexpr const char* BODY =
        "Vellumar now supports online profiles, so you can play your characters anywhere. Would you like to upload "
        "this computer's profiles to your account? Only one computer's profiles can be uploaded!";
    static constexpr int LINE_COLOUR = 0xbf988d;
    static constexpr int WARNING_COLOUR = 0xff3333;

    static std::shared_ptr<OnlineProfilePopup> create();
    void construct();

    Ptr ok, cancel;

    void _update() override;
    void _remove() override;

private:
    void close();
};

}  // namespace menu
