/*
 * Maps between world and window coordinates by shifting the whole display tree by the negated
 * camera position. Centring and reading the centre are inverse sums: with a window 800 wide,
 * centring on x 1000 sets camera x to 600, and getCenterX gives 1000 back.
 */
#include "qor/flash/display/View.h"

#include "qor/Config.h"
#include "qor/game/Scene.h"

namespace qor::flash::display {

std::shared_ptr<View> View::create() {
    auto v = std::make_shared<View>();
    // Makes the container and camera that render and the centring methods dereference unchecked.
    v->construct();
    return v;
}

void View::construct() {
    contents = Container::create();
    camera = tools::Point::create(0, 0);
}

void View::render() { contents->render(-camera->x, -camera->y); }

void View::centerOnPoint(const tools::Point& point) { centerOnValues(point.x, point.y); }

void View::centerOnValues(double x, double y) {
    camera->x = x - 0.5 * Config::gameWindowWidth;
    camera->y = y - 0.5 * Config::gameWindowHeight;
}

double View::getCenterX() const { return 0.5 * Config::gameWindowWidth + camera->x; }
double View::getCenterY() const { return 0.5 * Config::gameWindowHeight + camera->y; }

CORE_REGISTER(View) {
    b.field("camera", &View::camera);
    b.field("contents", &View::contents);
    b.field("scene", &View::scene);
}

}  // namespace qor::flash::display
