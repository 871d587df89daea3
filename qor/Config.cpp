/*
 * Copies the configuration's starting values once, puts them back on reset, and stretches entities
 * laid out for 800 units to the game's width. One macro list of settings drives the copy, the
 * restore and the registration by name, so the three stay in step. The live values are the class's
 * own static members; only reset reads the copy afterwards.
 */
#include "qor/Config.h"

#include "core/StaticReset.h"
#include "qor/game/Entity.h"

namespace qor {

namespace {

// The defaults as the class initialised them, so reset() restores exactly those.
struct Settings {
    int gameWindowWidth, gameWindowHeight, editorWindowWidth, editorWindowHeight, windowWidth, windowHeight;
    int devicePixelWidth, devicePixelHeight;
    double deviceGameWidthRatio, deviceGameHeightRatio;
    bool fullScreen;
    std::string shortName, fullName, humanVersion;
    int buildNumber;
    bool release, capturingVideo, buyAnything, skipLiveStore, compressGameData, disableLogging, showInfoText,
        relativePaths, reloadOnImageGet, doubleRes, filterTextures;
    std::string defaultFont;
    int defaultFontSize, defaultTextColor, defaultFontSizeOffset;
    double defaultFontOffsetX, defaultFontOffsetY, defaultFontMipDivisor;
    int buttonFontSize, buttonFontColor, textFontSize, textFontColor, referenceAngle;
    std::string defaultLayerName;
    std::vector<std::string> zOrder;
    double musicVolume, mouseOverVolume;
    std::string soundExtension, dataPrefix, staticDirectory, serverUrl, updateUrl, loadUrl;
    std::vector<std::string> loadingText;
    bool playerIO;
    std::string playerIOCode;
    std::string levelServiceUrl, levelGameId, levelPlayUrl, editorLoginName, editorLoginKey;
};

// A new setting needs an entry here as well as a member in Settings: with the member alone the
// code compiles, but reset would not restore the setting and it would not be registered.
#define CONFIG_EACH(X)                                                                                     \
    X(gameWindowWidth) X(gameWindowHeight) X(editorWindowWidth) X(editorWindowHeight) X(windowWidth)         \
    X(windowHeight) X(devicePixelWidth) X(devicePixelHeight) X(deviceGameWidthRatio) X(deviceGameHeightRatio) \
    X(fullScreen) X(shortName) X(fullName) X(humanVersion) X(buildNumber) X(release) X(capturingVideo)       \
    X(buyAnything) X(skipLiveStore) X(compressGameData) X(disableLogging) X(showInfoText) X(relativePaths)   \
    X(reloadOnImageGet) X(doubleRes) X(filterTextures) X(defaultFont) X(defaultFontSize) X(defaultTextColor) \
    X(defaultFontSizeOffset) X(defaultFontOffsetX) X(defaultFontOffsetY) X(defaultFontMipDivisor)            \
    X(buttonFontSize) X(buttonFontColor) X(textFontSize) X(textFontColor) X(referenceAngle)                 \
    X(defaultLayerName) X(zOrder) X(musicVolume) X(mouseOverVolume) X(soundExtension) X(dataPrefix)          \
    X(staticDirectory) X(serverUrl) X(updateUrl) X(loadUrl) X(loadingText) X(playerIO) X(playerIOCode)    \
    X(levelServiceUrl) X(levelGameId) X(levelPlayUrl) X(editorLoginName) X(editorLoginKey)

Settings take() {
    Settings s;
#define CONFIG_TAKE(name) s.name = Config::name;
    CONFIG_EACH(CONFIG_TAKE)
#undef CONFIG_TAKE
    return s;
}

// The first call makes the copy, so it must come before a setting changes. The class's inline
// members are defined ahead of this file's constant, so they are initialised by then.
const Settings& defaults() {
    static const Settings s = take();
    return s;
}

// Taken during static initialisation, before anything can change a setting.
[[maybe_unused]] const bool defaultsTaken = (defaults(), true);

}  // namespace

// Also empties the heartbeat hook: until it is filled again, doLoggingHeartbeat does nothing.
void Config::reset() {
    const Settings& s = defaults();
#define CONFIG_RESTORE(name) Config::name = s.name;
    CONFIG_EACH(CONFIG_RESTORE)
#undef CONFIG_RESTORE
    loggingHeartbeatHook = nullptr;
}
CORE_RESET_PHASE(Configuration, Config::reset);

// Works in place, so a second call compounds: at 960 wide, k is 1.2 and two calls scale by 1.44.
void Config::widescreenTransform(game::Entity& entity) {
    const double k = gameWindowWidth / 800.0;
    entity.scaleX *= k;
    entity.position->x = k * entity.position->x;
    widescreenHeightScale(entity);
}

// The shift keeps y = 300 fixed whatever the width: at 960, d is 60, so 300 becomes 360 - 60 =
// 300, while 0 becomes -60.
void Config::widescreenHeightScale(game::Entity& entity) {
    const double k = gameWindowWidth / 800.0;
    const double d = (gameWindowWidth - 800) * 0.375;
    entity.scaleY *= k;
    entity.position->y = k * entity.position->y;
    entity.position->y -= d;
}

void Config::doLoggingHeartbeat() {
    if (loggingHeartbeatHook) loggingHeartbeatHook();
}

CORE_REGISTER(Config) {
#define CONFIG_FIELD(name) b.staticField(#name, &Config::name);
    CONFIG_EACH(CONFIG_FIELD)
#undef CONFIG_FIELD
}

#undef CONFIG_EACH

}  // namespace qor
