/*
 * Asks the server for the newest version as soon as the display is set up, and shows a line of
 * text with a Download button only when the reply is a greater number than the running version.
 * Until then the button pointer is null, so _update tests it first. The same pointer keeps a
 * second reply from adding another button.
 */
#include "menu/UpdateDisplay.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "menu/MainMenu.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Net.h"
#include "qor/tools/SafeRequest.h"

namespace menu {

using qor::Config;

std::shared_ptr<UpdateDisplay> UpdateDisplay::create() {
    auto d = std::make_shared<UpdateDisplay>();
    d->construct();
    return d;
}

// Reads the number at the front of a text and ignores what follows: "1.2.3" gives 1.2, " 7b" gives
// 7, and "v1" or an empty text gives NaN.
double UpdateDisplay::leadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t end = i;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    bool digits = false;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end, digits = true;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end, digits = true;
    }
    if (!digits) return std::numeric_limits<double>::quiet_NaN();
    return std::strtod(text.substr(i, end - i).c_str(), nullptr);
}

void UpdateDisplay::_init() {
    // The callback holds a weak pointer, so it does not keep the display alive, and a reply that
    // comes after the display is gone does nothing.
    std::weak_ptr<UpdateDisplay> weak = self<UpdateDisplay>();
    sq = qor::tools::SafeRequest::create(Config::serverUrl + PATH, [weak] {
        if (const auto display = weak.lock()) display->finish();
    });
    position->x = (gameWidth - 800) / 2.0 + 83;
    position->y = 8;
    setIsScreenCoordinates(true);
    setLayerByName("AfterGUI");
    setHandleX(-1);
    setHandleY(-1);
}

void UpdateDisplay::finish() {
    // A failed request reads as no reply.
    if (!sq || sq->failed || b) return;
    if (!MainMenu::current()) return;
    const double mine = leadingNumber(Config::humanVersion);
    const double newest = leadingNumber(sq->data);
    // Written as a negation so that NaN ends here too: a reply without a leading number compares
    // false and shows nothing.
    if (!(mine < newest)) return;
    getHelper()->setText("Update available: " + sq->data, 16, static_cast<int>(0xffffffffu));
    b = Entity::create();
    b->setIsScreenCoordinates(true);
    b->setLayerByName("AfterGUI");
    b->setImage(qor::resource::Resources::getImage("button0002.png"));
    b->getHelper()->setupButton("Download", "", qor::game::EntityHelper::ABSENT, static_cast<int>(0xffffffffu));
    addChild(b, b->getWidth() / 2 - 2, 40);
}

void UpdateDisplay::_update() {
    if (b && b->getHelper()->mHit()) qor::tools::Net::openURL(Config::updateUrl);
}

CORE_REGISTER(UpdateDisplay) { CORE_ADD_FIELDS(UpdateDisplay, sq, b) }

}  // namespace menu
