#include "gui/CashAddedDisplay.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "definitions/character/CharacterDefinition.h"
#include "gui/PlayerUserInterface.h"
#include "qor/Machine.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/tools/HumanReadable.h"

namespace gui {

namespace {

constexpr int WHITE = static_cast<int>(0xFFFFFFFFu);
constexpr int RED = static_cast<int>(0xFFFF0000u);

// A change of the player's money shows under the cash figure of every heads-up display of
// the scene on top.
void cashAddedDisplayShowChange(int change) {
    const auto& scene = qor::Machine::currentScene;
    if (!scene || !scene->entities) return;
    for (const auto& entity : *scene->entities->every<PlayerUserInterface>())
        std::static_pointer_cast<PlayerUserInterface>(entity)->createCashDisplay(change);
}

}  // namespace

void CashAddedDisplay::install() {
    definitions::character::CharacterDefinition::setCashChangeShow(&cashAddedDisplayShowChange);
}

std::shared_ptr<CashAddedDisplay> CashAddedDisplay::create() {
    auto display = std::make_shared<CashAddedDisplay>();
    display->construct();
    return display;
}

void CashAddedDisplay::addCashAmount(int amount) {
    fadeOffTicks = 0;
    // Held at the limits: a balance taken back from below zero adds more than an int holds.
    // The limits are the same on both sides, so the figure's size is always an int too.
    constexpr long long LIMIT = std::numeric_limits<int>::max();
    const long long sum = static_cast<long long>(total) + amount;
    total = static_cast<int>(std::clamp<long long>(sum, -LIMIT, LIMIT));
}

void CashAddedDisplay::_init() {
    setLayerByName("gui5");
    setIsScreenCoordinates(true);
}

void CashAddedDisplay::_update() {
    setHandleX(1);
    setHandleY(1);
    const bool gain = total > 0;
    const std::string text = std::string(gain ? "+" : "-") + "$" + qor::tools::HumanReadable::formatInteger(std::abs(total));
    getHelper()->setText(text, 10, gain ? WHITE : RED);
    // After the text, which shows the entity whenever it draws: nothing to show is hidden.
    if (total == 0) hide();
    else show();
    if (const auto ui = pui.lock(); ui && ui->cashDisplay) {
        position->x = ui->cashDisplay->position->x;
        position->y = ui->cashDisplay->position->y + 18;
    }
    fadeOffTicks += 1;
    if (fadeOffTicks > FULL_TICKS) {
        setAlpha(1 - static_cast<double>(fadeOffTicks - FULL_TICKS) / FADE_TICKS);
        if (fadeOffTicks > FULL_TICKS + FADE_TICKS) remove();
    } else {
        setAlpha(1);
    }
}

CORE_REGISTER(CashAddedDisplay) {
    b.field("fadeOffTicks", &CashAddedDisplay::fadeOffTicks);
    b.field("total", &CashAddedDisplay::total);
}

}  // namespace gui
