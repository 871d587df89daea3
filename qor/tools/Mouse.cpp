#include "qor/tools/Mouse.h"

#include "core/Number.h"
#include "qor/Config.h"
#include "qor/game/Scene.h"

namespace qor::tools {

std::shared_ptr<Mouse> Mouse::create() {
    auto m = std::make_shared<Mouse>();
    m->construct();
    return m;
}

void Mouse::construct() {
    mouseDragStart = Point::create();
    mouseDragEnd = Point::create();
    mouseDragDelta = Point::create();
}

namespace {
// A window coordinate in game units. Before the window's size is known (0), the
// coordinate is taken as it is rather than divided by zero.
int toGameUnits(int pixels, int gameSize, int deviceSize) {
    if (deviceSize <= 0) return pixels;
    return core::toInt32(pixels * (static_cast<double>(gameSize) / deviceSize));
}
}  // namespace

void Mouse::storePosition(int px, int py) {
    x = toGameUnits(px, Config::gameWindowWidth, Config::devicePixelWidth);
    y = toGameUnits(py, Config::gameWindowHeight, Config::devicePixelHeight);
}

int Mouse::sceneTicks() const {
    auto s = scene.lock();
    return s ? s->ticks : 0;
}

void Mouse::cycle() {
    mouseDragged = false;
    if (down && !mouseDragging) {
        mouseDragging = true;
        mouseDragStart->setValues(x, y);
        mouseDragEnd->setValues(x, y);
    }
    if (down && mouseDragging) {
        mouseDragDelta->setValues(x - mouseDragEnd->x, y - mouseDragEnd->y);
        mouseDragEnd->setValues(x, y);
    }
    if (!down && mouseDragging) {
        mouseDragging = false;
        mouseDragged = true;
    }
}

void Mouse::handleMouseClick(int px, int py) {
    storePosition(px, py);
    if (auto s = scene.lock()) lastClick = s->ticks + 1;
}

void Mouse::handleMouseMove(int px, int py) { storePosition(px, py); }

void Mouse::handleMouseWheel(int delta) {
    mouseWheel = delta;
    mouseWheelTicks = sceneTicks() + 1;
}

int Mouse::getMouseWheel() const { return sceneTicks() == mouseWheelTicks ? -mouseWheel : 0; }

bool Mouse::getClick() const { return sceneTicks() == lastClick; }

bool Mouse::recentClick(int n) const {
    return static_cast<long long>(lastClick) > static_cast<long long>(sceneTicks()) - n;
}

std::shared_ptr<game::Scene> Mouse::setScene(const std::shared_ptr<game::Scene>& s) {
    scene = s;
    // A new scene starts with no recent click and no wheel step: its ticks count from 0,
    // so stamps of the old scene must match none of them, nor any recentClick window.
    lastClick = NO_TICK;
    mouseWheelTicks = NO_TICK;
    return s;
}

CORE_REGISTER(Mouse) {
    b.field("x", &Mouse::x);
    b.field("y", &Mouse::y);
    b.field("scene", &Mouse::scene);
    b.field("down", &Mouse::down);
    b.field("lastClick", &Mouse::lastClick);
    b.field("mouseWheel", &Mouse::mouseWheel);
    b.field("mouseWheelTicks", &Mouse::mouseWheelTicks);
    b.field("mouseDragging", &Mouse::mouseDragging);
    b.field("mouseDragged", &Mouse::mouseDragged);
    b.field("mouseDragStart", &Mouse::mouseDragStart);
    b.field("mouseDragEnd", &Mouse::mouseDragEnd);
    b.field("mouseDragDelta", &Mouse::mouseDragDelta);
}

}  // namespace qor::tools
