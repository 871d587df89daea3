/*
 * Steps through loading one tick at a time. load picks the source and starts the download; the
 * first _update after that writes the news and builds the screen, and later ones refresh the
 * progress text and bar. Each tick ends in handOver, which does nothing until the package and
 * pictures are in, no error is set and the store is ready or skipped. It then pushes the next
 * scene once, with pushedScene as the guard. After a failure the scene stays up and shows the
 * message.
 */
#include "scenes/Loader.h"

#include <algorithm>

#include "base/WorldData.h"
#include "core/ClassInfo.h"
#include "core/StaticReset.h"
#include "platform/Lib.h"
#include "platform/URLLoader.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityHelper.h"
#include "qor/livestore/LiveStore.h"
#include "qor/resource/FilePackage.h"
#include "qor/resource/ResourceStreaming.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/Logging.h"

namespace scenes {

using qor::Config;
using qor::game::Entity;
using qor::resource::FilePackage;
using qor::resource::ResourceStreaming;

bool Loader::local = false;

namespace {

constexpr int NEWS_WIDTH = 380;
constexpr int NEWS_COLOUR = 0xAC233F;
// The value does not fit a signed int, so it is written as unsigned and cast, which keeps the same
// 32 bits.
constexpr int TEXT_COLOUR = static_cast<int>(0xFFFFFFFFu);
constexpr int LOADER_BLACK = static_cast<int>(0xFF000000u);
constexpr double MEGABYTE = 1048576;

Entity::Ptr picture(const char* name) {
    auto e = Entity::create();
    // The pictures come from the game's own sheets: the engine's image streaming gives an
    // entity none, so the server's copies under "/static/" would never show.
    if (!qor::resource::SpriteSheetCollection::ssc) qor::resource::SpriteSheetCollection::create();
    e->setImage(qor::resource::Resources::getImage(name));
    // Starts invisible; _update fades the picture in.
    e->alpha = 0;
    return e;
}

}  // namespace

std::shared_ptr<Loader> Loader::create() {
    auto scene = std::make_shared<Loader>();
    scene->construct();
    return scene;
}

void Loader::construct() {
    Scene::construct();
    // Streaming stays off for as long as this scene loads; handOver turns it on again.
    ResourceStreaming::startStreaming = false;
    loading = false;
    startTime = platform::Lib::getTimer();
}

void Loader::load() {
    // The address of the page that hosts the game; the desktop has none.
    local = Config::loadUrl.find("file") != std::string::npos;
    ResourceStreaming::local = local;
    if (local) {
        outPackage = FilePackage::load(LOCAL_PACKAGE);
        Config::release = false;
    } else {
        outPackage = FilePackage::load(Config::serverUrl + PACKAGE_PATH);
        Config::release = true;
    }
    // Derived from release, so it has to follow the branch above: a local run sets it true, a
    // served one false.
    Config::buyAnything = !Config::release;
    qor::tools::Logging::doLog({{"event", "startload"}});
    // Set before the store is fetched, so that a store created by the next call already finds the
    // flag on.
    qor::livestore::LiveStore::delayParsing = true;
    ls = qor::livestore::LiveStore::getSingleton();
    loading = true;
}

bool Loader::isLoading() {
    // A one-way latch: once the package and the pictures are in, loading turns false and stays so
    // until load is called again, even if another picture starts to load later. A false result
    // does not mean success, which is why handOver asks failure as well.
    if (loading && outPackage && !outPackage->loading && !qor::resource::Resources::loading(true)) loading = false;
    return loading;
}

std::string Loader::failure() const {
    // An empty error text counts as no failure, and so does a package that load has not yet
    // created.
    if (!outPackage || outPackage->error.empty()) return "";
    return "The game could not be loaded: " + outPackage->error;
}

void Loader::initialise() { Scene::initialise(); }

void Loader::_update() {
    // Both pictures must have their image before either fades, so they appear together. At 0.02 a
    // tick the fade takes about 50 ticks, and min stops it at full opacity.
    if (backing && backing->getImage() && loadBar && loadBar->getImage()) {
        backing->alpha = std::min(1.0, backing->alpha + FADE_STEP);
        loadBar->alpha = std::min(1.0, loadBar->alpha + FADE_STEP);
    }
    if (!createdInitialText) showNews();
    // loadBar doubles as the mark that the screen exists, so the tick that builds it shows no
    // progress yet.
    if (!loadBar) buildScreen();
    else showProgress();
    handOver();
}

void Loader::showNews() {
    createdInitialText = true;
    int n = 0;
    for (const auto& text : Config::loadingText) {
        for (const auto& line : qor::tools::HumanReadable::splitIntoPixelLines(text, " ", NEWS_WIDTH, TEXT_SIZE)) {
            auto e = Entity::create();
            e->getHelper()->setText(line, TEXT_SIZE, NEWS_COLOUR);
            e->setLayerByName("Text");
            e->setHandleX(-1);
            // Each wrapped line is judged by itself: one with a hyphen or "Update" starts at 228,
            // any other is indented 9 units to 237.
            const bool heading = line.find('-') != std::string::npos || line.find("Update") != std::string::npos;
            e->position->x = heading ? 228 : 237;
            // n counts on across all the texts, so their lines form one column without gaps: the
            // first line is at 134, the third at 134 + 32 = 166.
            e->position->y = 134 + 16 * n++;
        }
    }
}

void Loader::buildScreen() {
    auto black = Entity::create();
    black->setHandleX(-1);
    black->setHandleY(-1);
    black->setImage(qor::flash::display::Image::create(800, 600, false, LOADER_BLACK));

    backing = picture("menu0001.png");
    backing->setHandleX(-1);
    backing->setHandleY(-1);

    // This entity gets no picture and stays at alpha 0; the bar below takes its x position from
    // it.
    loadBarBacking = Entity::create();
    loadBarBacking->position->x = BAR_X;
    loadBarBacking->position->y = BAR_Y;
    loadBarBacking->setHandleY(-1);
    loadBarBacking->alpha = 0;

    loadBar = picture("loadbar1.png");
    loadBar->position->x = loadBarBacking->position->x;
    loadBar->position->y = BAR_Y;
    loadBar->setHandleY(-1);
    loadBar->viewportX2 = 0;

    loadText = Entity::create();
    loadText->position->x = 400;
    loadText->position->y = 563;
}

void Loader::showProgress() {
    std::string text;
    if (const auto why = failure(); !why.empty()) {
        text = why;
    } else {
        const auto download = FilePackage::curLoader;
        // Until the total size is known there is nothing to show, and returning here also keeps
        // the share below from dividing by zero.
        if (!download || download->bytesTotal <= 0) return;
        // Held as doubles so that loaded / total is a fraction. The casts in the text drop the
        // rest: 3.9 of 12.7 megabytes reads "3 of 12mb".
        const double loaded = download->bytesLoaded, total = download->bytesTotal;
        text = "Loading: " + std::to_string(static_cast<long long>(loaded / MEGABYTE)) + " of " +
               std::to_string(static_cast<long long>(total / MEGABYTE)) + "mb";
        loadBar->viewportX2 = barEdge(*loadBar, loaded / total) + BAR_MARGIN;
    }
    // The text is set only when its wording changes, not on every tick; during a download that is
    // once per whole megabyte.
    if (text != shownText_) {
        shownText_ = text;
        loadText->getHelper()->setText(text, TEXT_SIZE, TEXT_COLOUR);
    }
}

void Loader::handOver() {
    // outPackage is null until load has run, so ticks before that cannot hand over. An error ends
    // the loading too, but must not lead to the menu.
    if (pushedScene || !outPackage || isLoading() || !failure().empty()) return;
    // The store's remote side never gets ready here: with the live store skipped the hand-over
    // does not wait for it.
    if (!Config::skipLiveStore && !(ls && ls->ready)) return;
    // The divisor is a double to keep the fraction: 12340 ms gives 12.34 s.
    const double seconds = (platform::Lib::getTimer() - startTime) / 1000.0;
    qor::tools::Logging::doLog(
        {{"event", "finishload"}, {"loadtime", qor::tools::HumanReadable::truncateFloat(seconds, 1)}});
    // Set before the next scene is made, so the hand-over is not repeated even when no scene comes
    // back.
    pushedScene = true;
    std::shared_ptr<qor::game::Scene> next;
    // A makeMenu that is set replaces the whole default branch: loadDone and the world are then
    // left untouched here.
    if (makeMenu) {
        next = makeMenu();
    } else {
        // Set first, so that a world built by the next call already finds loadDone true.
        base::WorldData::loadDone = true;
        base::WorldData::getSingleton();
        // The menu stands a floor above the scenes: it is made by its registered name.
        next = std::dynamic_pointer_cast<qor::game::Scene>(core::Registry::make("menu.MainMenu"));
    }
    if (next)
        if (const auto m = machine.lock()) m->pushScene(next);
    ResourceStreaming::startStreaming = true;
    for (const auto& name : soundNames()) qor::audio::GameSound::get(name);
}

const std::vector<std::string>& Loader::soundNames() {
    // Built on the first call and kept for the rest of the run, so callers may hold on to the
    // reference.
    static const std::vector<std::string> names = {
        "ambient-bar.mp3",        "ambient-vellumar.mp3",      "ambient-bountyguild.mp3", "ambient-commodities.mp3",
        "ambient-mechanics.mp3",  "ambient-shipmerchant.mp3",  "buy.mp3",                 "buydrink.mp3",
        "capital-explosion.mp3",  "dead-takeoff.mp3",          "dockambient-deepspace.mp3",
        "dockambient-jungle.mp3", "dockambient-lava.mp3",      "dockambient-snow.mp3",    "dockambient-space.mp3",
        "droid-shoot.mp3",        "emp.mp3",                   "equip-fail.mp3",          "equip.mp3",
        "explode-small.mp3",      "fighter-launch.mp3",        "land.mp3",                "laser-big.mp3",
        "laser.mp3",              "mine-hit.mp3",              "mine-launch.mp3",         "missle-hit.mp3",
        "missle.mp3",             "mouse-click.mp3",           "mouse-over.mp3",          "radioprompt.mp3",
        "refuel.mp3",             "repair.mp3",                "sell.mp3",                "sting-levelup.mp3",
        "sting-negative.mp3",     "sting-planetreveal.mp3",    "sting-positive.mp3",      "takeoff.mp3",
        "torpedo-hit.mp3",        "torpedo.mp3",               "unequip.mp3",             "warning.mp3"};
    return names;
}

// The bar's x is its centre, so half the drawn width is taken off to reach the left end. A bar at
// 415 drawn 400 wide starts at 215, and a share of 0.25 gives 315. The cast drops any fraction.
int Loader::barEdge(const qor::game::Entity& bar, double share) {
    const double w = bar.getWidth() * bar.scaleX;
    return static_cast<int>(bar.position->x - w / 2 + w * share);
}

// Only the two static members outlive a scene and need clearing; the other fields start afresh
// with each new Loader.
void Loader::reset() {
    local = false;
    makeMenu = nullptr;
}
CORE_RESET(Loader::reset);

CORE_REGISTER(Loader) {
    CORE_ADD_FIELDS(Loader, loading, outPackage, basePackage, loadBarBacking, loadBar, loadText, pushedScene,
                    createdInitialText, ls, startTime, backing)
    b.staticField("local", &Loader::local);
}

}  // namespace scenes
