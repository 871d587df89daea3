#include "objects/Hint.h"

#include <algorithm>

#include "core/StaticReset.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"

namespace objects {

std::vector<std::shared_ptr<Hint>> Hint::allHints;
CORE_RESET(Hint::reset);

void Hint::reset() { allHints.clear(); }

std::shared_ptr<Hint> Hint::create() {
    auto h = std::make_shared<Hint>();
    h->construct();
    return h;
}

std::shared_ptr<Hint> Hint::createOver(const std::shared_ptr<qor::game::Entity>& over, const std::string& text) {
    for (const auto& h : allHints) {
        if (h->over.lock() != over) continue;
        h->refresh();
        h->placeOver(*over);
        return nullptr;
    }
    auto h = create();
    allHints.push_back(h);
    h->over = over;
    h->placeOver(*over);
    h->setIsScreenCoordinates(over->getIsScreenCoordinates());
    h->setHandleX(-1);
    h->setHandleY(1);
    h->setLayerByName(LAYER);
    auto line = Entity::create();
    line->getHelper()->setText(text, 12, -1);
    line->setLayerByName(LAYER);
    line->setIsScreenCoordinates(over->getIsScreenCoordinates());
    h->addChild(line, 5, -24);
    line->setHandleX(-1);
    line->setHandleY(-1);
    h->lineEntities.push_back(line);
    return h;
}

void Hint::placeOver(const qor::game::Entity& e) {
    position->x = e.position->x + e.getWidth() / 3;
    position->y = e.position->y - e.getHeight() / 3;
}

void Hint::refresh() {
    if (!kill) fadeOut = 0;
}

void Hint::_update() {
    if (const auto scene = getScene(); scene && !scene->guiLayerOK(0)) kill = true;
    initialAlphaMult = std::min(1.0, initialAlphaMult + 0.05);
    const auto target = over.lock();
    if (target) placeOver(*target);
    ++fadeOut;
    setAlpha(std::clamp(1 - static_cast<double>(fadeOut) / FADE_TICKS, 0.0, 1.0) * initialAlphaMult);
    for (const auto& line : lineEntities) line->setAlpha(alpha);
    if (fadeOut > LIFE_TICKS) {
        for (const auto& line : lineEntities) line->remove();
        remove();
    }
}

void Hint::_remove() {
    const auto me = self<Hint>();
    allHints.erase(std::remove(allHints.begin(), allHints.end(), me), allHints.end());
}

CORE_FIELDS(Hint, over, fadeOut, initialAlphaMult, kill)

}  // namespace objects
