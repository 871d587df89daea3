#pragma once
// One event as the platform hands it to a listener. A single record serves every kind:
// keyboard events fill `keyCode`, mouse events `localX`, `localY`, `delta` and
// `touchPointID`, load events `bytesLoaded`, `bytesTotal`, `status` and `text`.

#include <string>

namespace platform {

class EventDispatcher;

struct Event {
    std::string type;
    EventDispatcher* target = nullptr;  // set by the dispatcher; valid during the dispatch only
    int keyCode = 0;
    double localX = 0;
    double localY = 0;
    int delta = 0;
    int touchPointID = 0;
    bool buttonDown = false;
    int status = 0;        // the HTTP status of "httpStatus"
    double bytesLoaded = 0;
    double bytesTotal = 0;
    std::string text;      // the reason of an "ioError", the typed text of "textInput"

    Event() = default;
    explicit Event(std::string t) : type(std::move(t)) {}

    // The event type names the platform uses.
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* HTTP_STATUS = "httpStatus";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
};

}  // namespace platform
