/*
 * Opens a dialog either in a scene of its own or over the running scene, and holds back overlays
 * that cannot open yet. create makes that choice, and updateCreation later opens at most one held
 * request per call. A full-screen scene receives its number and file before the push, builds its
 * container in initialise and then checks it on each update, popping itself once the container is
 * marked removed. The two static queues are pushed, popped and cleared together, because an entry
 * in one belongs to the entry at the same place in the other.
 */
#include "scenes/DialogScene.h"

#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "dialog/DialogContainer.h"
#include "panels/PanelBase.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityManager.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Point.h"

namespace scenes {

std::deque<int> DialogScene::creationQueue;
std::deque<std::string> DialogScene::creationFilesQueue;
CORE_RESET(DialogScene::reset);

namespace {

constexpr int BLACK = static_cast<int>(0xff000000u);
constexpr double BIG_SHIP_DX = 0.4, BIG_SHIP_DY = 0.2;
constexpr double SMALL_SHIP_DX = 2, SMALL_SHIP_DY = 1;
constexpr double SMALL_SHIP_LEFT = -200;

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

std::shared_ptr<DialogScene> DialogScene::create() {
    auto scene = std::make_shared<DialogScene>();
    scene->construct();
    return scene;
}

void DialogScene::create(int number, const std::string& file, bool fullScreen) {
    if (file.empty()) CORE_TRACE("null file");
    const auto& running = qor::Machine::currentlyUpdatingScene;
    if (fullScreen) {
        const auto machine = running ? running->machine.lock() : qor::Machine::singleton;
        if (!machine) return;
        auto scene = create();
        scene->dialogNumber = number;
        scene->dialogFile = file;
        machine->pushScene(scene);
        return;
    }
    // During video capture an overlay request is dropped, not queued; full-screen requests have
    // already returned above.
    if (qor::Config::capturingVideo) return;
    // An open panel lets the overlay through even though layer 0 is not free. updateCreation makes
    // no such exception, so a queued request waits for layer 0 itself.
    if (running && (running->guiLayerOK(0) || hasPanel())) {
        dialog::DialogContainer::create(number, file);
        return;
    }
    creationQueue.push_back(number);
    creationFilesQueue.push_back(file);
}

bool DialogScene::hasPanel() {
    const auto& running = qor::Machine::currentlyUpdatingScene;
    return running && !running->entities->every<panels::PanelBase>()->empty();
}

void DialogScene::updateCreation() {
    if (creationQueue.empty()) return;
    const auto& running = qor::Machine::currentlyUpdatingScene;
    if (!running || !running->guiLayerOK(0)) return;
    const int number = creationQueue.front();
    // The file name is copied because pop_front destroys the string. Both entries leave their
    // queues before the dialog is made, so the queues already match again if its creation asks for
    // another.
    const std::string file = creationFilesQueue.front();
    creationQueue.pop_front();
    creationFilesQueue.pop_front();
    dialog::DialogContainer::create(number, file);
}

void DialogScene::initialise() {
    GameScene::initialise();
    backing = qor::game::Entity::create();
    backing->setImage(qor::tools::ImageManager::createLinearColourGradient(800, 600, BLACK, BLACK));
    backing->position->x = qor::Config::gameWindowWidth / 2.0;
    backing->position->y = 300;
    // The gradient is 800 wide: a window of 1000 gives a scale of 1.25.
    backing->scaleX = qor::Config::gameWindowWidth / 800.0;
    dc = dialog::DialogContainer::create(dialogNumber, dialogFile);
}

// Needs dc->backing to be set, which _update checks first. An 800 by 800 image is what switches
// the camera scroll on and advances it.
void DialogScene::driftBackdrop() {
    bool big = false;
    for (const auto& image : *dc->backing) {
        if (image->getWidth() == 800 && image->getHeight() == 800) {
            big = true;
            ++scrollProgress;
        }
        const std::string name = image->vars->exists("imageName") ? image->vars->get("imageName").toString() : "";
        auto& at = *image->position;
        if (contains(name, "shipbig")) {
            at.x -= BIG_SHIP_DX * image->scaleX;
            at.y -= BIG_SHIP_DY;
        } else if (contains(name, "shippsmall")) {
            at.x -= SMALL_SHIP_DX * image->scaleX;
            at.y -= SMALL_SHIP_DY;
            // Drawn on every tick for each such ship, wrapped or not; moving it inside the test
            // would change the sequence of random numbers.
            const double r = 800 + 600 * core::PlainRandom::next();
            if (at.x < SMALL_SHIP_LEFT) {
                // The jump keeps the 2 to 1 slope of the drift, so the ship comes back along the
                // same line. At scale 1 with r = 1000, x goes from -201 to 1799 and y rises by
                // 1000, which 1000 ticks of drift undo exactly.
                at.x += 2 * r * image->scaleX;
                at.y += r;
            }
        }
    }
    // Halfway, at 500 of 1000 ticks, the camera is at 0 when the end is 100, and at -50 when a new
    // backing ends the scroll at 0.
    const double end = dc->newBacking ? 0 : 100;
    view->camera->y = big ? qor::tools::Interpolation::linearInterpolateLock(
                                SCROLL_FROM, end, static_cast<double>(scrollProgress) / SCROLL_TICKS)
                          : 0;
}

void DialogScene::_update() {
    if (!dc) return;
    if (dc->backing) {
        driftBackdrop();
    } else {
        view->camera->y = 0;
        // Without a backdrop the count starts over, so the next one scrolls from its beginning.
        scrollProgress = 0;
    }
    if (dc->_removed) popScene();
}

CORE_FIELDS(DialogScene, dialogNumber, dialogFile, backing, dc, scrollProgress)

}  // namespace scenes
