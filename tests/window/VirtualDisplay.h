#pragma once
// A virtual X server (Xvfb) of a given screen size for the length of a test, with what
// the test does on it: find a window by its title, read the screen's pixels, and move the
// mouse, click and type through the server (xdotool's XTest events), as a player would.

#include <memory>
#include <string>

#include "ChildProcess.h"

struct _XDisplay;

namespace platform {
class BitmapData;
}

namespace window {

class VirtualDisplay {
public:
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
    };

    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // Starts the server on a free display; false with the reason in error() when it cannot.
    // A server that `resetsWhenEmpty` starts afresh whenever its last client leaves, as a
    // display with no other program on it does: the test then holds no connection of its
    // own, and findWindow() connects for each look.
    bool start(int width, int height, const std::string& logPath, bool resetsWhenEmpty = false);
    const std::string& error() const { return error_; }
    std::string name() const { return ":" + std::to_string(number_); }  // for DISPLAY

    // A mapped top-level window of that title, in screen pixels; none (width 0) while there is none.
    Place findWindow(const std::string& title);
    // The whole screen as it shows now.
    std::shared_ptr<platform::BitmapData> capture();

    // Input through the server; false when xdotool failed.
    bool moveTo(int x, int y);
    bool click();  // the left button, down and up, where the pointer is
    bool type(const std::string& text);
    bool key(const std::string& name);  // an X key name, e.g. "Return"
    // Resizes the window of that title, as a player dragging its corner would.
    bool resize(const std::string& title, int width, int height);

private:
    bool xdotool(const std::string& args);

    ChildProcess server_;
    _XDisplay* display_ = nullptr;  // held while the server does not reset
    int number_ = -1;
    int width_ = 0, height_ = 0;
    std::string error_;
};

}  // namespace window
