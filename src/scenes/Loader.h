#pragma once
// The web build's loading scene: it downloads the game's resource package from the game's
// server (Config serverUrl + "/static/out.pak"), or the file "out.pak" when the page that
// hosts the game is a file, shows a load bar and "Loading: 3 of 12mb" while the package
// comes in, then pushes the main menu, lets the package's pictures stream and loads the
// sounds. A download that fails or a package that does not read ends the loading with a
// message on the screen instead. The desktop game starts on init::DownloadableLoader and
// never makes this scene; the machine pushes any scene over it at once, without a fade.
//
// Call `load` once before the first tick.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"
#include "qor/game/Scene.h"

namespace qor::livestore {
class LiveStore;
}
namespace qor::resource {
class FilePackage;
}

namespace scenes {

class Loader : public qor::game::Scene {
public:
    CORE_CLASS(Loader, "scenes.Loader", qor::game::Scene)

    static constexpr const char* PACKAGE_PATH = "/static/out.pak";
    static constexpr const char* LOCAL_PACKAGE = "out.pak";
    static constexpr double BAR_X = 415;
    static constexpr double BAR_Y = 558;
    static constexpr double FADE_STEP = 0.02;
    static constexpr int BAR_MARGIN = 2;  // the clip edge lies this far past the loaded share
    static constexpr int TEXT_SIZE = 10;

    static std::shared_ptr<Loader> create();

    // The game's sounds, registered once the pictures are in, in order (the desktop game's
    // loader, init::DownloadableLoader, loads the same list).
    static const std::vector<std::string>& soundNames();
    // The right edge, in game units, of the part of a load bar that shows `share` of it from
    // its left end (its drawn width, not capped at 1): what its viewportX2 is set to.
    static int barEdge(const qor::game::Entity& bar, double share);
    void construct();

    bool loading = false;
    std::shared_ptr<qor::resource::FilePackage> outPackage;
    std::shared_ptr<qor::resource::FilePackage> basePackage;  // not used
    qor::game::Entity::Ptr loadBarBacking;
    qor::game::Entity::Ptr loadBar;
    qor::game::Entity::Ptr loadText;
    bool pushedScene = false;
    bool createdInitialText = false;
    std::shared_ptr<qor::livestore::LiveStore> ls;
    int startTime = 0;  // platform timer, ms, when the scene was made
    qor::game::Entity::Ptr backing;

    // The package comes from the local file "out.pak" rather than the server.
    static bool local;

    // Chooses the source, starts the package download and gets the game-data store.
    virtual void load();
    // True while the package or a picture is still on its way.
    virtual bool isLoading();
    // The message the screen shows once loading has failed; "" while it has not.
    std::string failure() const;

    void initialise() override;
    void _update() override;

    // What the hand-over pushes, when set; the main menu, over a newly built world, otherwise.
    static inline std::function<std::shared_ptr<qor::game::Scene>()> makeMenu;

    static void reset();  // for tests

private:
    void buildScreen();
    void showNews();
    void showProgress();
    void handOver();
    std::string shownText_;
};

}  // namespace scenes
