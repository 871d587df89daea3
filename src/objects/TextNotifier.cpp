#include "objects/TextNotifier.h"

#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"

namespace objects {

std::shared_ptr<TextNotifier> TextNotifier::create(const std::string& text, double x, double y, std::uint32_t colour) {
    auto notice = std::make_shared<TextNotifier>();
    notice->construct(text, x, y, colour);
    return notice;
}

void TextNotifier::construct(const std::string& t, double x, double y, std::uint32_t colour) {
    qor::game::Entity::construct();
    life = 200;
    text = t;
    setLayerByName("gui7");
    getHelper()->setText(text, 12, static_cast<int>(colour));
    const auto s = getScene();
    const auto* camera = s && s->view ? s->view->camera.get() : nullptr;
    position->x = x - (camera ? camera->x : 0);
    position->y = y - (camera ? camera->y : 0);
    setIsScreenCoordinates(true);
}

CORE_FIELDS(TextNotifier, life, text)

}  // namespace objects
