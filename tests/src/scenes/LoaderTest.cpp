// The web build's loading scene, made by hand as nothing in the game makes it, against a
// server on loopback: the progress text and the load bar's clip, the hand-over (once, and
// without waiting for the store's ready when the live store is skipped), the source it
// chooses, and a failed download or a broken package shown on the loading screen.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "init/DownloadableLoader.h"
#include "platform/ByteArray.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "platform/URLLoader.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/audio/GameSound.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/Scene.h"
#include "qor/livestore/LiveStore.h"
#include "qor/resource/FilePackage.h"
#include "qor/resource/ResourceStreaming.h"
#include "scenes/Loader.h"
#include "support/HeadlessPlatform.h"
#include "support/HttpServer.h"

using qor::Config;
using qor::resource::FilePackage;
using scenes::Loader;

namespace {

// Bytes in one megabyte, 1024 * 1024.
constexpr double MB = 1048576;

// A resource package listing one file that is not a picture.
std::string packageText() {
    // The byte order is set before the first write because it governs each integer after it. The
    // result is 44 bytes: 4 of magic, 1 byte, a 4-byte integer, the name's 4-byte length, its 15
    // letters, and four 4-byte zeros.
    platform::ByteArray b;
    b.setEndian(platform::ByteArray::Endian::Little);
    b.writeUnsignedInt(FilePackage::MAGIC);
    b.writeByte(1);
    b.writeInt(1);
    const std::string name = "ship.spriteanim";
    b.writeInt(static_cast<std::int32_t>(name.size()));
    b.writeUTFBytes(name);
    for (std::int32_t v : {0, 0, 0, 0}) b.writeInt(v);
    return std::string(b.bytes().begin(), b.bytes().end());
}

// Gives each test a new machine with the loader as its only scene. Tests that loop over cases call
// TearDown and SetUp themselves between rounds, and reset FilePackage or LiveStore there too, as
// TearDown leaves those alone.
class WebLoader : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        // No store file: the folder does not exist.
        platform::Files::setSaveDir((std::filesystem::temp_directory_path() / "vellumar-web-loader-none").string());
        qor::font::BitmapFont::init();
        machine = qor::Machine::create(960, 600);
        // Stands in for the real menu: it counts the hand-overs and gives a plain scene to push.
        Loader::makeMenu = [this] {
            ++handOvers;
            return qor::game::Scene::create();
        };
        loader = Loader::create();
        machine->pushScene(loader);
    }
    void TearDown() override {
        // The fixture lets go of the loader before the machine that holds it as a scene is reset.
        loader = nullptr;
        qor::Machine::reset();
        platform::Files::reset();
        Config::reset();
    }
    // Steps the loader itself, not the machine, so it goes on updating even when another scene
    // lies over it.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) loader->update();
    }
    // Starts the download from the server and lets it end.
    void loadFrom(const std::string& serverUrl) {
        // Must be set before load(), which builds the package's address from it.
        Config::serverUrl = serverUrl;
        loader->load();
        // The reply is handled only while this loop pumps, so the test waits here, for ten seconds
        // at most. The ASSERT below fails the test but returns only from this helper.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (loader->outPackage->loading && std::chrono::steady_clock::now() < limit) {
            platform::URLLoader::waitForActivity(20);
            platform::Lib::pump();
        }
        ASSERT_FALSE(loader->outPackage->loading);
    }
    std::string shownText() const {
        // The text is read from the field's "oldText" variable; until that exists the answer is an
        // empty string.
        const auto& vars = loader->loadText->vars;
        return vars->exists("oldText") ? vars->get("oldText").toString() : std::string();
    }

    // Declared first, so it is built before the machine and the loader and destroyed after them.
    support::HeadlessPlatform platform{960, 600};
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<Loader> loader;
    // SetUp does not zero this, so a test that loops must do it between rounds.
    int handOvers = 0;
};

TEST_F(WebLoader, TheTextAndTheBarFollowTheDownloadOnceItsSizeIsKnown) {
    tick();  // the screen is built in the first tick
    ASSERT_TRUE(loader->loadBar);
    const auto& bar = *loader->loadBar;
    EXPECT_DOUBLE_EQ(bar.position->x, 415);
    EXPECT_DOUBLE_EQ(bar.position->y, 558);
    EXPECT_EQ(bar.viewportX2, 0) << "none of the bar shows at first";
    ASSERT_GT(bar.getWidth(), 0);
    // The bar's position is its middle, so the left edge lies half a width before 415.
    const double left = 415 - bar.getWidth() / 2;

    // A loader made by hand with no request, so the byte counts are just what the cases set.
    FilePackage::curLoader = platform::URLLoader::create();
    const struct {
        double loaded, total;
        const char* text;
        double shown;  // of the bar's width; negative: the bar is not touched
    } cases[] = {{0, 0, "", -1},
                 {2 * MB, 0, "", -1},
                 {3.5 * MB, 12.9 * MB, "Loading: 3 of 12mb", 3.5 / 12.9},
                 {0.4 * MB, 0.9 * MB, "Loading: 0 of 0mb", 0.4 / 0.9},
                 {12.9 * MB, 12.9 * MB, "Loading: 12 of 12mb", 1}};
    // The rows without a total come first because they expect viewportX2 still at its starting 0.
    // With a total, the text cuts both sizes down to whole megabytes while the bar keeps the exact
    // share: 3.5 of 12.9 reads "3 of 12" and shows about 0.27 of the width.
    for (const auto& c : cases) {
        FilePackage::curLoader->bytesLoaded = c.loaded;
        FilePackage::curLoader->bytesTotal = c.total;
        tick();
        EXPECT_EQ(shownText(), c.text) << c.loaded;
        if (c.shown < 0) EXPECT_EQ(bar.viewportX2, 0) << c.loaded;
        else EXPECT_EQ(bar.viewportX2, static_cast<int>(left + bar.getWidth() * c.shown) + 2) << c.loaded;
    }
    EXPECT_EQ(bar.viewportX2, static_cast<int>(left + bar.getWidth()) + 2) << "full: the whole bar and 2 units";
    // Six ticks have run, one to build the screen and five in the loop; the first adds no alpha,
    // which leaves five steps.
    EXPECT_NEAR(loader->backing->alpha, 5 * Loader::FADE_STEP, 1e-9) << "the pictures fade in from the second tick";
    EXPECT_EQ(handOvers, 0) << "load was never called";
}

TEST_F(WebLoader, ThePackageArrivesAndTheMenuIsPushedOnce) {
    support::HttpServer server;
    server.route(Loader::PACKAGE_PATH, packageText());
    loadFrom(server.url(""));
    EXPECT_EQ(loader->outPackage->packageUrl, server.url(Loader::PACKAGE_PATH));
    EXPECT_TRUE(loader->outPackage->error.empty());
    EXPECT_EQ(loader->outPackage->fileCount, 1);
    // The end of the download registers no sounds; that comes with the hand-over in the next tick.
    EXPECT_TRUE(qor::audio::GameSound::allSoundsHash.empty());
    tick();
    EXPECT_EQ(handOvers, 1);
    EXPECT_TRUE(loader->pushedScene);
    EXPECT_TRUE(qor::resource::ResourceStreaming::startStreaming);
    EXPECT_EQ(qor::audio::GameSound::allSoundsHash.size(), scenes::Loader::soundNames().size());
    EXPECT_EQ(machine->scenes.size(), 2u);
    EXPECT_FALSE(machine->changingScene) << "no fade-out over the loader";
    tick(20);
    EXPECT_EQ(handOvers, 1) << "once";
    EXPECT_EQ(machine->scenes.size(), 2u);
}

TEST_F(WebLoader, TheStoreIsWaitedForOnlyWhenTheLiveStoreIsNotSkipped) {
    const struct {
        bool skip, ready, handed;
    } cases[] = {{true, false, true}, {false, false, false}, {false, true, true}, {true, true, true}};
    for (const auto& c : cases) {
        support::HttpServer server;
        server.route(Loader::PACKAGE_PATH, packageText());
        // Set anew each round, as TearDown resets Config, and before the load begins.
        Config::skipLiveStore = c.skip;
        loadFrom(server.url(""));
        // Set by hand after loading and before the first tick, so the three ticks see one fixed
        // state. Only the store neither skipped nor ready holds the menu back.
        loader->ls->ready = c.ready;
        tick(3);
        EXPECT_EQ(handOvers, c.handed ? 1 : 0) << c.skip << c.ready;
        // The loader goes first, then the static state it used. Ending on SetUp leaves a whole
        // fixture for the next round, or for the TearDown that gtest runs itself.
        TearDown();
        qor::livestore::LiveStore::reset();
        FilePackage::reset();
        handOvers = 0;
        SetUp();
    }
}

TEST_F(WebLoader, AFailedDownloadOrABrokenPackageIsShownAndTheSceneStays) {
    const int closed = support::HttpServer::closedPort();
    // {url} is filled in below, once the server's port is known. The number for "not a package" is
    // its first four bytes, "<htm", read low byte first: 0x6D74683C is 1836345404. An empty reply
    // reads as 0.
    const struct {
        const char* what;
        const char* reply;  // null: no such file on the server
        bool refused;
        std::string message;
    } cases[] = {
        {"missing", nullptr, false, "The game could not be loaded: cannot load {url}: the server answered 404"},
        {"not a package", "<html>Not here</html>", false,
         "The game could not be loaded: Incorrect file type. Got 1836345404"},
        {"empty", "", false, "The game could not be loaded: Incorrect file type. Got 0"},
        {"cut short", nullptr, false, ""},
        {"refused", nullptr, true, "The game could not be loaded: cannot load {url}: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::HttpServer server;
        std::string message = c.message;
        if (std::string(c.what) == "cut short") {
            auto bytes = packageText();
            // Leaves 41 of the 44 bytes. The magic is whole, so the type check passes, and the
            // last integer has one byte left, which gives "Corrupt file" instead.
            bytes.resize(bytes.size() - 3);
            server.route(Loader::PACKAGE_PATH, bytes);
            message = "The game could not be loaded: Corrupt file: " + server.url(Loader::PACKAGE_PATH);
        } else if (c.reply) {
            server.route(Loader::PACKAGE_PATH, c.reply);
        }
        const std::string base = c.refused ? "http://127.0.0.1:" + std::to_string(closed) : server.url("");
        if (const auto at = message.find("{url}"); at != std::string::npos)
            message.replace(at, 5, base + Loader::PACKAGE_PATH);
        loadFrom(base);
        // A good package is handed over in one tick, so thirty show that the failure lasts.
        tick(30);
        EXPECT_EQ(handOvers, 0);
        EXPECT_FALSE(loader->pushedScene);
        EXPECT_FALSE(loader->isLoading()) << "the loading has ended";
        // Only the beginning is compared, because the reason after the address is not fixed by
        // this test.
        if (c.refused) EXPECT_EQ(shownText().rfind(message, 0), 0u) << shownText();
        else EXPECT_EQ(shownText(), message);
        EXPECT_EQ(loader->failure(), shownText());
        TearDown();
        FilePackage::reset();
        SetUp();
    }
}

TEST_F(WebLoader, APageThatIsAFileTakesTheLocalPackage) {
    const struct {
        const char* page;
        bool local;
    } cases[] = {{"", false}, {"file:///games/vellumar/index.html", true}};
    for (const auto& c : cases) {
        Config::loadUrl = c.page;
        // Nothing listens on this port and the test never pumps, so it checks only what load()
        // sets at once, with the loading still under way.
        Config::serverUrl = "http://127.0.0.1:" + std::to_string(support::HttpServer::closedPort());
        loader->load();
        EXPECT_EQ(Loader::local, c.local) << c.page;
        EXPECT_EQ(Config::release, !c.local) << c.page;
        EXPECT_EQ(Config::buyAnything, c.local) << c.page;
        EXPECT_EQ(loader->outPackage->packageUrl, c.local ? "out.pak" : Config::serverUrl + Loader::PACKAGE_PATH);
        EXPECT_TRUE(qor::livestore::LiveStore::delayParsing);
        EXPECT_TRUE(loader->ls);
        EXPECT_TRUE(loader->isLoading());
        TearDown();
        FilePackage::reset();
        SetUp();
    }
}

}  // namespace
