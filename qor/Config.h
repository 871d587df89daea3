#pragma once
// The game's compiled-in configuration: static settings with fixed defaults that the
// engine and the game read directly. Nothing loads them from a file; start-up writes the
// window's pixel size once, and a few scenes rewrite the host size to the same values.
//
// It lives in the engine because the engine reads it everywhere; the game knows it as
// init::Config (src/init/Config.h). Its registered name stays "init.Config", the name that
// saved data and by-name references use. What needs the game's state (the logging
// heartbeat) goes through a hook the game fills at start-up.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace qor {

namespace game {
class Entity;
}

class Config : public core::Object {
public:
    // Registered as "init.Config", the game's name for it: the game makes it by that name
    // (docs/architecture.md, names registered under another package).
    CORE_CLASS(Config, "init.Config", core::Object)

    // The game area, the editor's area (from the game area) and the host's size (from the
    // editor's), in game units.
    static inline int gameWindowWidth = 960;
    static inline int gameWindowHeight = 600;
    static inline int editorWindowWidth = gameWindowWidth;
    static inline int editorWindowHeight = gameWindowHeight;
    static inline int windowWidth = editorWindowWidth;
    static inline int windowHeight = editorWindowHeight;

    // The window in pixels and its ratio to the game area; set once at start-up.
    static inline int devicePixelWidth = 0;
    static inline int devicePixelHeight = 0;
    static inline double deviceGameWidthRatio = 1;
    static inline double deviceGameHeightRatio = 1;
    // Whether the window opened full screen (the saved option, unless --windowed said otherwise).
    static inline bool fullScreen = false;

    static inline std::string shortName = "vellumar";
    static inline std::string fullName = "Vellumar";
    static inline std::string humanVersion = "1.04";
    static inline int buildNumber = 0;
    // A release build: on in the shipped game, and start-up leaves it so (only the web
    // build's loader rewrites it). Off, the game opens developer shortcuts and diagnostics.
    static inline bool release = true;
    static inline bool capturingVideo = false;  // 20 ms ticks instead of 10
    static inline bool buyAnything = false;
    static inline bool skipLiveStore = true;
    static inline bool compressGameData = true;
    static inline bool disableLogging = true;
    static inline bool showInfoText = false;
    static inline bool relativePaths = false;
    static inline bool reloadOnImageGet = false;
    // Off: the sheets' pictures are drawn at the game's own size (on, a sheet's sizes and a
    // hole's place in a picture are taken as twice the game's units).
    static inline bool doubleRes = false;
    static inline bool filterTextures = true;

    static inline std::string defaultFont = "rexlia";
    static inline int defaultFontSize = 16;
    static inline int defaultTextColor = static_cast<int>(0xffbf988du);
    static inline int defaultFontSizeOffset = 4;
    static inline double defaultFontOffsetX = 0;
    static inline double defaultFontOffsetY = -20;
    static inline double defaultFontMipDivisor = 4;
    static inline int buttonFontSize = 12;
    static inline int buttonFontColor = static_cast<int>(0xffbf988du);
    static inline int textFontSize = 12;
    static inline int textFontColor = static_cast<int>(0xffbf988du);
    static inline int referenceAngle = 0;

    static inline std::string defaultLayerName = "BeforePlayer";
    // Every scene's drawing layers, bottom first.
    static inline std::vector<std::string> zOrder = {
        "Base",        "Background",  "EnemyShipThrusters", "JustBeforeEnemyShip", "EnemyShip",
        "BeforePlayer", "BeforeMiddle", "Middle",            "PlayerThrusters",     "JustBeforePlayer",
        "Player",      "AfterPlayer", "Particles",          "Debug",               "DockFog",
        "Text",        "BeforeGUI",   "GUI",                "gui0",                "gui1",
        "gui2",        "gui3",        "gui4",               "guiCS1",              "guiCS2",
        "guiCS3",      "gui5",        "gui6",               "gui7",                "gui8",
        "AfterGUI",    "AfterAfterGUI", "Fader",            "Loading"};

    static inline double musicVolume = 0.4;
    static inline double mouseOverVolume = 0.05;
    static inline std::string soundExtension = ".ogg";
    static inline std::string dataPrefix = "";
    static inline std::string staticDirectory = "/static/games/ridirozereve/swf/";
    static inline std::string serverUrl = "http://127.0.0.1:8080";
    static inline std::string updateUrl = "https://vellumar.example/";
    static inline std::string loadUrl = "";
    static inline std::vector<std::string> loadingText = {};
    static inline bool playerIO = false;
    static inline std::string playerIOCode = "";

    // The level editor's game-data service: its address, the game its packs belong to, the
    // address a saved pack is played at, and the editor's login. No such service exists for
    // this game, so these are placeholders and no real login is shipped.
    static inline std::string levelServiceUrl = "http://127.0.0.1:8090";
    static inline std::string levelGameId = "vellumar";
    static inline std::string levelPlayUrl = "http://127.0.0.1:8090/play/vellumar/";
    static inline std::string editorLoginName = "admin";
    static inline std::string editorLoginKey = "0placeholder0key";  // 16 lower-case letters and digits

    // Rescale an entity laid out for an 800-unit-wide area to the game width.
    static void widescreenTransform(game::Entity& entity);
    static void widescreenHeightScale(game::Entity& entity);
    // Gathers the running player's statistics and sends nothing. The world state belongs to
    // the game; it registers the gathering here once it exists.
    static void doLoggingHeartbeat();
    static inline std::function<void()> loggingHeartbeatHook;

    // Every setting back to its default (for tests).
    static void reset();
};

}  // namespace qor
