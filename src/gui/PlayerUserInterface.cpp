#include "gui/PlayerUserInterface.h"

#include <string>

#include "objects/TextNotifier.h"

namespace gui {

namespace {

constexpr std::uint32_t GAIN_GREEN = 0xFF40FF40u;

}  // namespace

std::shared_ptr<PlayerUserInterface> PlayerUserInterface::create() {
    auto ui = std::make_shared<PlayerUserInterface>();
    ui->construct();
    return ui;
}

void PlayerUserInterface::createCashDisplay(int change) {
    const std::string amount = std::to_string(change < 0 ? -static_cast<long long>(change) : change);
    const bool gain = change >= 0;
    objects::TextNotifier::create((gain ? "+$" : "-$") + amount, CASH_X, CASH_Y,
                                  gain ? GAIN_GREEN : objects::TextNotifier::RED);
}

CORE_REGISTER(PlayerUserInterface) {}

}  // namespace gui
