/*
 * Converts between level coordinates and minimap coordinates in both directions. Each tick copies
 * the camera, lets a press move the copy, clamps it to the editor's extent, writes it back if it
 * changed and then places the view rectangle. Icons are only created here; they place themselves
 * with the same mapping. The editor is held weakly, and work that needs it is skipped once it has
 * gone.
 */
#include "qor/editor/Radar.h"

#include "core/Number.h"
#include "platform/BitmapData.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/editor/GameEditor.h"
#include "qor/editor/RadarEntity.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/tools/GUILayer.h"

namespace qor::editor {

using flash::display::Image;

std::shared_ptr<Radar> Radar::create(const std::shared_ptr<GameEditor>& owner) {
    auto radar = std::make_shared<Radar>();
    radar->construct(owner);
    return radar;
}

void Radar::construct(const std::shared_ptr<GameEditor>& owner) {
    Entity::construct();
    editor = owner;
    auto picture = Image::create(WIDTH, HEIGHT, false, static_cast<int>(0xFFF8F8F8u));
    picture->id = "Radar";
    drawBorder(picture->native.get(), 0xFF000000u);
    setImage(picture);
    // The position is the picture's centre, so at 130 by 90 the minimap leaves 75 - 65 = 10 pixels
    // to its right and 70 - 45 = 25 above it.
    position->x = Config::windowWidth - 75;
    position->y = 70;
}

void Radar::drawBorder(platform::BitmapData* bitmap, std::uint32_t colour) {
    if (!bitmap) return;
    const int w = bitmap->width(), h = bitmap->height();
    for (int x = 0; x < w; ++x) {
        bitmap->setPixel32(x, 0, colour);
        bitmap->setPixel32(x, h - 1, colour);
    }
    for (int y = 0; y < h; ++y) {
        bitmap->setPixel32(0, y, colour);
        bitmap->setPixel32(w - 1, y, colour);
    }
}

void Radar::initialise() { setupChild(); }

bool Radar::canInput() const {
    const auto ed = editor.lock();
    return ed && !ed->panelOpen();
}

void Radar::setupChild() {
    const auto ed = editor.lock();
    if (!ed) return;
    // The rectangle takes the share of the minimap that the window takes of the extent: a minimap
    // 130 wide, a window 800 wide and an extent of 1600 give 130 * 800 / 1600 = 65.
    const double w = getWidth() * Config::windowWidth / ed->getWidth();
    const double h = getHeight() * Config::windowHeight / ed->getHeight();
    // A very large extent can bring a side down to 0; the lower limit of 1 still leaves a pixel to
    // draw.
    auto picture = Image::create(std::max(1, core::toInt32(w)), std::max(1, core::toInt32(h)), true,
                                 static_cast<int>(0xFFFFFFFFu));
    picture->id = "radarChild:" + core::numberToText(w) + core::numberToText(h);
    drawBorder(picture->native.get(), 0xFFFFA200u);
    // The entity is made once and later calls only change its picture, so it keeps its layer and
    // screen coordinates.
    if (!child) {
        child = game::Entity::create();
        child->setLayer(ed->frontLayer);
        child->setIsScreenCoordinates(true);
    }
    child->setImage(picture);
}

void Radar::addToRadar(const game::Entity::Ptr& e) {
    const auto ed = editor.lock();
    if (!ed || !e) return;
    const core::Dynamic* onRadar = e->vars->find("onRadar");
    // Only a missing value or the boolean true lets the entity through; a number such as 1 counts
    // as not true.
    if (onRadar && !(onRadar->isBool() && onRadar->asBool())) return;
    if (e->vars->get("alreadyAddedToRadar").asBool()) return;
    auto icon = RadarEntity::create(e, ed);
    icon->setLayer(ed->frontLayer);
    icon->setIsScreenCoordinates(true);
    // The mark is kept in the entity's own variables, so a repeated call for the same entity adds
    // no second icon.
    e->vars->set("alreadyAddedToRadar", true);
}

void Radar::editorUpdate() {
    Entity::editorUpdate();
    const auto ed = editor.lock();
    if (!ed) return;
    tools::Point& camera = *ed->view->camera;
    // Working on a copy also shows, by comparison, whether the camera moved and the rectangle has
    // to be remade.
    tools::Point cam(camera.x, camera.y);
    followPointer(cam, *ed);
    holdInsideExtent(cam, *ed);
    if (cam.x != camera.x || cam.y != camera.y) {
        camera.x = cam.x;
        camera.y = cam.y;
        // The extent takes in the view, so moving the camera can change it and with it the
        // rectangle's size; this has to come before the placing below.
        initialise();
    }
    placeViewRectangle(*ed);
}

// A press held on the minimap: the level point under the pointer becomes the view's centre.
void Radar::followPointer(tools::Point& cam, const GameEditor& ed) {
    const tools::Mouse& mouse = *InputManager::mouse;
    if (!getHelper()->mOver() || !mouse.down || !canInput()) return;
    const double mw = getWidth(), mh = getHeight();
    const double left = position->x - mw / 2, top = position->y - mh / 2;
    // A pointer 65 pixels into a minimap 130 wide, over an extent of 1600, gives 65 * 1600 / 130 =
    // 800. With the left edge at 0 and a window 800 wide, the camera goes to 800 - 400 = 400.
    const double ox = (mouse.x - left) * ed.getWidth() / mw;
    const double oy = (mouse.y - top) * ed.getHeight() / mh;
    cam.x = ed.getLeftEdge() + ox - Config::windowWidth / 2.0;
    cam.y = ed.getTopEdge() + oy - Config::windowHeight / 2.0;
}

// The extent is taken with the view as it was, which it always holds: only a press can
// move the view outside it.
void Radar::holdInsideExtent(tools::Point& cam, const GameEditor& ed) const {
    const double W = Config::windowWidth, H = Config::windowHeight;
    // The camera is the view's top-left corner, so the far edge is tested with the window's size
    // added: with the right edge at 1600 and a window 800 wide, a camera at 1000 is brought back
    // to 800.
    if (W + cam.x > ed.getRightEdge()) cam.x = ed.getRightEdge() - W;
    else if (ed.getLeftEdge() > cam.x) cam.x = ed.getLeftEdge();
    if (H + cam.y > ed.getBottomEdge()) cam.y = ed.getBottomEdge() - H;
    else if (ed.getTopEdge() > cam.y) cam.y = ed.getTopEdge();
}

// The rectangle's centre is the window's centre mapped onto the minimap.
void Radar::placeViewRectangle(const GameEditor& ed) {
    if (!child) return;
    const auto& cam = *ed.view->camera;
    const double mw = getWidth(), mh = getHeight();
    const double left = position->x - mw / 2, top = position->y - mh / 2;
    // This undoes the sum in followPointer: a camera at 400 gives (400 + 400) * 130 / 1600 = 65,
    // the point that was pressed.
    child->position->x = (Config::windowWidth / 2.0 + cam.x - ed.getLeftEdge()) * mw / ed.getWidth() + left;
    child->position->y = (Config::windowHeight / 2.0 + cam.y - ed.getTopEdge()) * mh / ed.getHeight() + top;
}

CORE_REGISTER(Radar) {}

}  // namespace qor::editor
