#include "objects/TextMarquee.h"

#include "qor/Config.h"
#include "qor/resource/Resources.h"

namespace objects {

std::shared_ptr<TextMarquee> TextMarquee::create() {
    auto marquee = std::make_shared<TextMarquee>();
    marquee->construct();
    return marquee;
}

// The box spans the game window along its lower edge.
void TextMarquee::construct() {
    qor::game::Entity::construct();
    setLayerByName("gui2");
    setImage(qor::resource::Resources::getImage("marquebox.png"));
    position->x = 0;
    position->y = 500;
    setHandleX(-1);
    if (qor::Config::capturingVideo) position->y = 2000;
    setIsScreenCoordinates(true);
    if (getWidth() > 0) scaleX = qor::Config::gameWindowWidth / getWidth();
}

CORE_REGISTER(TextMarquee) {}

}  // namespace objects
