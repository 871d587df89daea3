/*
 * Shows a lot with its price and picture beside a trader's speech and sells it on request. Unlike
 * the other encounters with a fee, it builds its own buttons in _init and polls them in _update.
 * Either answer removes the notice, but only paying touches the player's hold and money.
 */
#include "chance/ChancePanelIllegalGoods.h"

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "dialog/DialogPromptStageDisplay.h"
#include "dialog/DialogPromptStageDisplayTalk.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityHelper.h"

namespace chance {

namespace {
constexpr int LINE_SIZE = 12;
constexpr double LINE_Y = 20;
constexpr double IMAGE_GAP = 28;
}  // namespace

std::shared_ptr<ChancePanelIllegalGoods> ChancePanelIllegalGoods::create(const Lot& offered) {
    auto panel = std::make_shared<ChancePanelIllegalGoods>();
    panel->construct(offered);
    return panel;
}

void ChancePanelIllegalGoods::construct(const Lot& offered) {
    item = offered;
    Notify::construct();
}

void ChancePanelIllegalGoods::_init() {
    // In each button the part after the slash is the name that hit() tests in _update, so the two
    // must stay in step.
    setup("Pssst. Shhhh. Trader here, you hiding out in this spot too? Heh, Bounty Hunters eh? They never get tired "
          "of chasing me. Hey, while we're here, fancy doing a bit of business?",
          {"Pay Money/pay", "Decline/decline"});
    // Without a lot or a speech display, the text and buttons stand alone and the offer line is
    // left out.
    if (!item || !display || display->talkDisplay.empty()) return;
    auto& talk = *display->talkDisplay[0];
    auto line = qor::game::Entity::create();
    line->setLayerByName("gui7");
    line->setIsScreenCoordinates(true);
    line->getHelper()->setText(std::to_string(item->amount) + " x " + item->getName() + " for $" +
                                   std::to_string(item->getTotalPrice()),
                               LINE_SIZE);
    talk.addChild(line, 0, LINE_Y);
    auto picture = qor::game::Entity::create();
    picture->setLayerByName("gui7");
    picture->setIsScreenCoordinates(true);
    const auto image = item->getImage();
    picture->setImage(image);
    double dx = 0, dy = 0;
    if (image) {
        const auto b = image->getPixelBoundaries();
        if (b.size() >= 4) {
            // Centres the visible pixels instead of the whole frame: an image 100 wide with pixels
            // from 10 to 50 gives dx = 50 - 30 = 20.
            dx = image->getWidth() / 2.0 - (b[0] + b[1]) / 2.0;
            dy = image->getHeight() / 2.0 - (b[2] + b[3]) / 2.0;
        }
    }
    // For a talk 200 wide the picture starts from -100 - 28 = -128, before the centring shift is
    // added.
    talk.addChild(picture, -talk.getWidth() / 2 - IMAGE_GAP + dx, LINE_Y + dy);
}

void ChancePanelIllegalGoods::_update() {
    Notify::_update();
    if (hit("pay")) {
        const auto world = base::WorldData::getSingleton();
        if (world && world->player && item) {
            // The price is read before the lot is handed over, so storing it cannot alter the sum
            // charged.
            const int price = item->getTotalPrice();
            world->player->addCommodity(item);
            world->player->changeMoney(-std::int64_t{price});
        }
        remove();
    } else if (hit("decline")) {
        remove();
    }
}

CORE_FIELDS(ChancePanelIllegalGoods, item)

}  // namespace chance
