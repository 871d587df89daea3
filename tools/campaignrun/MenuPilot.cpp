#include "MenuPilot.h"

#include "menu/CreateProfileMenu.h"
#include "menu/SelectFreeTradeMenu.h"
#include "menu/SelectProfileMenu.h"
#include "qor/Key.h"

namespace campaign {

bool MenuPilot::act() {
    if (!Screen::settled()) return false;
    if (const auto cards = Screen::all<menu::SelectFreeTradeMenu>(); !cards.empty()) {
        const auto& card = freeTrade ? cards.front()->bottom : cards.front()->top;
        if (const auto t = Screen::aim(card); t && card->alpha > 0.9) {
            deck_.click(*t, 60);
            return true;
        }
        return false;
    }
    if (const auto forms = Screen::all<menu::CreateProfileMenu>(); !forms.empty()) {
        if (forms.front()->name.empty() && !typedName_) {
            deck_.hands.type(deck_.tick, deck_.name);
            typedName_ = true;
        } else {
            deck_.hands.key(deck_.tick, qor::Key::ENTER);
            typedName_ = false;
        }
        deck_.hands.pause(deck_.tick, 30);
        return true;
    }
    // A captain already made plays on: the first run makes one, a lost story fight or a
    // quit brings the captain back to this list.
    for (const char* label : {"Play", "New", "Start"})
        if (const auto t = Screen::button(label)) {
            deck_.click(*t, 40);
            return true;
        }
    return false;
}

}  // namespace campaign
