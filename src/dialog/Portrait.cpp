/*
 * Builds a face out of child entities and steps their pictures on each update. The construct call
 * fixes the layer, pause and coordinate settings first, since makeLayer copies them into each
 * child; the setup calls then load the pictures and add the children from back to front. After
 * that _update passes the portrait's alpha down and picks frames, the face and scan lines by
 * randTicks, the backdrop and foreground by internalTicks. The backdrop letters are shared by all
 * portraits until reset clears them.
 */
#include "dialog/Portrait.h"

#include "core/StaticReset.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Random.h"

namespace dialog {

using qor::game::Entity;
using qor::resource::Resources;

std::map<std::string, std::string> Portrait::alreadySetFrames;
CORE_RESET(Portrait::reset);

namespace {

const char* const BACKDROP_LETTERS[] = {"a", "b", "c", "d", "e"};

// The two faces that carry their own looping animation.
struct AnimatedFace {
    const char* portraitName;
    const char* animation;
};
constexpr AnimatedFace ANIMATED_FACES[] = {{"portrait0010.png", "hardgrove.png"},
                                           {"portrait0009.png", "derader.png"}};

}  // namespace

std::shared_ptr<Portrait> Portrait::create(const std::string& layer, const std::string& name, const std::string& frame) {
    auto p = std::make_shared<Portrait>();
    p->construct(layer, name, frame);
    return p;
}

void Portrait::construct(const std::string& layerName, const std::string& name, const std::string& frameImage) {
    Entity::construct();
    portraitName = name;
    setLayerByName(layerName, true);
    frameName = frameImage;
    updateDespitePaused = true;
    setIsScreenCoordinates(true);
    setupBackground();
    setupPortrait();
    setupForeground();
    setupScanlines();
    setupFrame();
}

// A missing frame set leaves its layer without a picture rather than failing: the index
// is only taken from a set that has frames.
const std::shared_ptr<qor::flash::display::Image>& Portrait::frameAt(const FramesPtr& frames, int index) {
    // The result is a reference, so the empty picture must outlive the call.
    static const std::shared_ptr<qor::flash::display::Image> none;
    if (!frames || frames->empty()) return none;
    // Wraps, so callers can pass a growing tick count: index 7 in a set of 5 gives frame 2.
    return (*frames)[static_cast<std::size_t>(index) % frames->size()];
}

Portrait::Ptr Portrait::makeLayer(const std::shared_ptr<qor::flash::display::Image>& first, double scale, double offsetY) {
    auto e = Entity::create();
    if (first) e->setImage(first);
    e->setLayer(layer.lock(), true);
    e->updateDespitePaused = updateDespitePaused;
    e->setIsScreenCoordinates(getIsScreenCoordinates());
    // Multiplied in once, when the layer is made; a later change to the portrait's own scaleX is
    // not carried over here.
    e->scaleX = scaleX * scale;
    e->scaleY = scaleY * scale;
    addChild(e, 0, offsetY);
    return e;
}

void Portrait::setupBackground() {
    // The bounds must stay within BACKDROP_LETTERS. A face already in the map drops this draw and
    // takes its recorded letter.
    std::string letter = BACKDROP_LETTERS[qor::tools::Random::randInt(0, 4)];
    if (const auto known = alreadySetFrames.find(portraitName); known != alreadySetFrames.end()) letter = known->second;
    else alreadySetFrames[portraitName] = letter;
    backgroundFrames = Resources::getImageArray("background" + letter + ".png");
    background = makeLayer(frameAt(backgroundFrames, 0), 1);
}

void Portrait::setupPortrait() {
    portraitFrames = Resources::getImageArray(portraitName, true);
    // A name without a frame set falls back to its single picture, wrapped as a set of one so that
    // _update treats both alike. With neither, _update leaves the face's picture alone.
    if (!portraitFrames)
        if (auto single = Resources::getImage(portraitName)) portraitFrames = std::make_shared<Frames>(Frames{single});
    // One unit lower than the other layers.
    portrait = makeLayer(frameAt(portraitFrames, 0), 1, 1);
    for (const auto& face : ANIMATED_FACES)
        if (portraitName == face.portraitName)
            if (auto frames = Resources::getImageArray(face.animation)) portrait->getHelper()->animate(frames, 6);
}

void Portrait::setupForeground() {
    foregroundFrames = Resources::getImageArray("foregrounda.png");
    foreground = makeLayer(frameAt(foregroundFrames, 0), 2);
}

void Portrait::setupScanlines() {
    scanlineFrames = Resources::getImageArray("scanlines.png");
    // No picture until the first step, which picks a frame at the portrait's own phase.
    scanlines = makeLayer(nullptr, 1);
}

void Portrait::setupFrame() {
    // The other layers exist even without a picture; here an empty name or a missing image adds no
    // child and leaves the pointer null.
    if (frameName.empty()) return;
    const auto image = Resources::getImage(frameName);
    if (!image) return;
    frame = makeLayer(image, 1);
}

void Portrait::_update() {
    const int k = randTicks / 15;
    if (children)
        for (const auto& c : *children) c->setAlpha(alpha);
    if (portraitFrames && !portraitFrames->empty()) {
        const int n = static_cast<int>(portraitFrames->size());
        int j;
        if (portraitName != "derader.png") {
            // Up over the even frames, then down over the odd ones.
            j = (k % n) * 2;
            // With 4 frames, steps 0 to 3 give 0 and 2, then 4 and 6 fold back to 3 and 1; with 5
            // the round is 0, 2, 4, 3, 1. Each frame shows once a round, for 15 ticks.
            if (j >= n) j = 2 * n - 1 - j;
        } else {
            j = k % n;
        }
        portrait->setImage((*portraitFrames)[static_cast<std::size_t>(j)]);
    }
    if (scanlines && scanlineFrames) scanlines->setImage(frameAt(scanlineFrames, randTicks / 5));
    if (background && backgroundFrames) background->setImage(frameAt(backgroundFrames, internalTicks / 5));
    if (foreground) {
        if (foregroundFrames) foreground->setImage(frameAt(foregroundFrames, internalTicks / 5));
        foreground->setAlpha(alpha);
    }
}

void Portrait::setScale(double x, double y) {
    // Goes through the virtual walkScale, so a subclass can treat single entities differently. The
    // value replaces an entity's scale and is not multiplied into it.
    walkHierachy([this, x, y](const Ptr& e) { walkScale(x, y, e); });
}

void Portrait::walkScale(double x, double y, const Ptr& e) {
    if (!e) return;
    e->scaleX = x;
    e->scaleY = y;
}

void Portrait::setHandle(double x, double y) {
    walkHierachy([this, x, y](const Ptr& e) { walkHandle(x, y, e); });
}

void Portrait::walkHandle(double x, double y, const Ptr& e) {
    if (!e) return;
    e->setHandleX(x);
    e->setHandleY(y);
}

CORE_REGISTER(Portrait) {
    b.field("portraitName", &Portrait::portraitName);
    b.field("frameName", &Portrait::frameName);
    b.field("background", &Portrait::background);
    b.field("portrait", &Portrait::portrait);
    b.field("foreground", &Portrait::foreground);
    b.field("scanlines", &Portrait::scanlines);
    b.field("frame", &Portrait::frame);
}

}  // namespace dialog
