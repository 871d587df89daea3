#include "init/Main.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/SceneBuilder.h"
#include "base/WorldData.h"
#include "battle/BridgeDeviceActs.h"
#include "battle/parts/PartMakers.h"
#include "chance/DialogNotices.h"
#include "core/Number.h"
#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "galaxy/NpcShipEncounterActs.h"
#include "init/Config.h"
#include "init/EditorClasses.h"
#include "base/SavedData.h"
#include "logic/DebugTools.h"
#include "gui/BattleShipDisplay.h"
#include "gui/CashAddedDisplay.h"
#include "objects/Actor.h"
#include "panels/TabPanels.h"
#include "platform/Capabilities.h"
#include "platform/Files.h"
#include "platform/FrameStats.h"
#include "platform/InputScript.h"
#include "platform/Letterbox.h"
#include "platform/Lib.h"
#include "qor/FlashBox.h"
#include "qor/game/Scene.h"
#include "scenes/BridgeDeviceScenes.h"
#include "scenes/GalaxySceneActs.h"
#include "scenes/GameScene.h"
#include "scenes/GalaxySceneView.h"
#include "scenes/ObjectsSceneView.h"
#include "scenes/PlayerMapScenes.h"
#include "scenes/QuestGuideSceneView.h"
#include "scenes/QuestSceneActs.h"
#include "scenes/SceneViews.h"

namespace init {

std::vector<int> Main::calculateResolution() {
    const int x = core::toInt32(platform::Capabilities::screenResolutionX());
    const int y = core::toInt32(platform::Capabilities::screenResolutionY());
    // A screen that cannot be asked reads 0 (or 1): a plain 16:10 window, in full screen too,
    // where the screen's own size would be a window the platform cannot open.
    if (x == 0 || x == 1 || y == 0 || y == 1) return {1280, 800};
    if (fullScreen) return {x, y};
    // 16:10, four fifths of the largest 16:10 area that fits, never taller than 960.
    double h = std::min(x * 0.625, static_cast<double>(y));
    if (h > 1200) h = 1200;
    h = h * 0.8;
    return {core::toInt32(h * 1.6), core::toInt32(h)};
}

// Does nothing: the shipped game writes no trace output.
void Main::noTrace(const core::Dynamic&, const core::TraceInfo&) {}

bool Main::readFullScreenOption() {
    // As the saved profiles are read: a file that is damaged or cannot be read gives way to
    // the save before it; only with neither does the default stand.
    if (const auto saved = base::SavedData::savedFullScreen()) fullScreen = *saved;
    return fullScreen;
}

void Main::main() {
    platform::Lib::setIcon("data/icon.bmp");
    // A write killed before its rename leaves its temporary file behind.
    base::SavedData::removeKilledWrites();
    readFullScreenOption();
    if (forceWindowed) fullScreen = false;
    const auto size = calculateResolution();
    // The game draws in its own proportions: on a screen of another shape the frame is the
    // largest of them that fits, and the platform shows it centred between bars.
    const auto frame = platform::Letterbox::fit(Config::gameWindowWidth, Config::gameWindowHeight, size[0], size[1]);
    const int w = frame.width, h = frame.height;
    Config::devicePixelWidth = w;
    Config::devicePixelHeight = h;
    Config::deviceGameWidthRatio = static_cast<double>(w) / Config::gameWindowWidth;
    Config::deviceGameHeightRatio = static_cast<double>(h) / Config::gameWindowHeight;
    Config::fullScreen = fullScreen;
    // The shipped game writes no trace output, from the first table read on.
    core::setTraceHook(&Main::noTrace);
    if (beforeWindow) beforeWindow();
    int flags = platform::Lib::HARDWARE | platform::Lib::VSYNC;
    if (fullScreen) flags |= platform::Lib::FULLSCREEN;
    if (countPixels) flags |= platform::Lib::COUNT_PIXELS;
    platform::Lib::create([] { create(); }, w, h, 60, 0, flags, Config::fullName);
}

std::shared_ptr<Main> Main::create() {
    auto m = std::make_shared<Main>();
    m->construct();
    return m;
}

void Main::construct() {
    core::setTraceHook(&Main::noTrace);
    qor::Machine::infoTextHook = &logic::DebugTools::updateInfoText;
    installInterfaces();
    host = qor::FlashBox::create(Config::windowWidth, Config::windowHeight);
    host->pushScene(firstScene ? firstScene() : qor::game::Scene::create());
    host->run();
    if (const auto root = platform::Lib::current()) root->addChild(self<Main>());
}

void Main::installInterfaces() {
    // The records: the running world, the player's acts on the map, the cash figure's show.
    base::WorldData::install();
    scenes::PlayerMapScenes::install();
    gui::CashAddedDisplay::install();
    galaxy::NpcShipEncounterActs::install();
    // The items: the battle's parts and devices, the devices' questions to the scenes.
    battle::parts::PartMakers::install();
    battle::BridgeDeviceActs::install();
    scenes::BridgeDeviceScenes::install();
    // The quest stages, the quest guide and the saving sign of the saved profiles.
    scenes::QuestSceneActs::install();
    scenes::QuestGuideSceneView::install();
    base::SavedData::saveSign = &scenes::GameScene::showSaveSign;
    // The actors: the scene they stand in, a backdrop's props, the map's icons, the battle's
    // bars and icons.
    scenes::ObjectsSceneView::install();
    base::SceneBuilder::setPropMaker(&objects::Actor::createProp);
    scenes::GalaxySceneView::install();
    scenes::GalaxySceneActs::install();
    gui::BattleShipDisplay::install();
    // The prompts, notices and panels: the scenes, the HUD's panels, the chance notices.
    scenes::SceneViews::install();
    panels::TabPanels::install();
    chance::DialogNotices::install();
    // The engine's editor: the game's entities it may place.
    EditorClasses::install();
}

void Main::returnFreedPages() {
#if defined(__GLIBC__)
    // Decoded picture pages (a few hundred kilobytes to several megabytes each) come and go
    // with every scene. A fixed threshold keeps each in memory of its own that goes back to
    // the system when the page is let go; left to itself, the allocator raises the threshold
    // after the first large free and keeps later pages' memory in the heap once they go.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

int Main::run(int argc, const char* const* argv) {
    platform::LaunchOptions options;
    try {
        options = platform::LaunchOptions::parse(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n%s", e.what(), platform::LaunchOptions::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", platform::LaunchOptions::usage().c_str());
        return 0;
    }
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Error : %s\n", e.what());
        reset();
        return 1;
    }
}

int Main::run(const platform::LaunchOptions& options) {
    if (options.seed) core::PlainRandom::seed(*options.seed);
    if (!options.dataDir.empty()) platform::Files::setDataDir(options.dataDir);
    if (!options.saveDir.empty()) platform::Files::setSaveDir(options.saveDir);
    platform::Lib::setHeadless(options.headless);
    int ticks = options.ticks;
    if (!options.input.empty()) {
        try {
            const auto script = platform::InputScript::load(options.input);
            platform::Lib::setInputScript(script);
            // The script's own pictures go beside the last frame's.
            platform::Lib::setShotFolder(std::filesystem::path(options.screenshot).parent_path().string());
            // A headless script run without a length ends a little after its last input, when
            // what that input opened has come up: nobody is there to close the program.
            if (options.headless && ticks == 0 && !script.empty())
                for (const auto& entry : script.entries()) ticks = std::max(ticks, entry.tick + SCRIPT_TAIL_TICKS);
        } catch (const std::exception& e) {
            // A broken script is refused; the game runs without it.
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
    forceWindowed = options.windowed;
    countPixels = !options.stats.empty();
    main();
    platform::Lib::stopAfterTimerEvents(ticks);
    platform::Lib::run();
    int status = 0;
    if (!options.screenshot.empty() && !platform::Lib::saveScreenshot(options.screenshot)) {
        std::fprintf(stderr, "Error : %s\n", platform::Lib::lastError().c_str());
        status = 1;
    }
    if (!options.stats.empty() && !writeStats(options.stats)) status = 1;
    reset();
    return status;
}

bool Main::writeStats(const std::string& path) {
    // Written where the path says, as the screenshot is: a measuring tool's file, not a save.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << platform::Lib::frameStats().report();
    if (out.flush()) return true;
    std::fprintf(stderr, "Error : the frame figures were not written to %s\n", path.c_str());
    return false;
}

namespace {
// The start-up's own statics. The first scene goes too: a test's may refer to its locals.
void forgetStartUp() {
    Main::fullScreen = true;
    Main::forceWindowed = false;
    Main::countPixels = false;
    Main::host = nullptr;
    Main::firstScene = nullptr;
    Main::beforeWindow = nullptr;
}
}  // namespace
// Before each test; the machine and the trace hook reset themselves, and the platform is
// opened and closed on its own.
CORE_RESET(forgetStartUp);

// The end of a run: the whole program, platform included.
void Main::reset() {
    qor::Machine::reset();
    forgetStartUp();
    platform::Lib::reset();
    core::resetTraceHook();
}

CORE_REGISTER(Main) {
    b.staticField("fullScreen", &Main::fullScreen);
}

}  // namespace init
