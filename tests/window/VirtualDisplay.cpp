/*
 * Runs Xvfb as a child process, reads its screen through Xlib and sends input by running the
 * xdotool command. start() has to succeed first: it sets the number that name() turns into the
 * display's address for both routes, and the size that capture() reads. display_ carries the mode:
 * it stays open on a plain server, while on one that resets it is null between looks, so
 * findWindow() opens and closes its own connection and capture() returns null.
 */
#include "VirtualDisplay.h"

#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/BitmapData.h"

// Xlib's macros (Bool, None, Status) clash with the game's names: its headers come last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace window {

namespace {

// The display number Xvfb writes to the pipe once it takes connections, or -1.
int readDisplayNumber(int fd, int timeoutMs) {
    std::string text;
    pollfd p{fd, POLLIN, 0};
    // The timeout bounds each wait for a byte, not the whole read. Only a newline completes the
    // number ("99\n" gives 99); digits cut off by a timeout or a closed pipe count as a failure.
    while (poll(&p, 1, timeoutMs) > 0) {
        char c = 0;
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') return text.empty() ? -1 : std::atoi(text.c_str());
        text += c;
    }
    return -1;
}

// WM_NAME, whatever its encoding (SDL writes UTF-8); the title sought is plain ASCII.
bool titled(Display* d, Window w, const std::string& title) {
    XTextProperty name{};
    if (!XGetWMName(d, w, &name) || !name.value) return false;
    // Format 8 means the value is made of bytes, so nitems is its length in characters.
    const bool same = name.format == 8 &&
                      std::string(reinterpret_cast<const char*>(name.value), name.nitems) == title;
    XFree(name.value);
    return same;
}

}  // namespace

VirtualDisplay::~VirtualDisplay() {
    // The connection closes while the server still runs, because Xlib's default handler for a lost
    // connection ends the process.
    if (display_) XCloseDisplay(display_);
    server_.stop(2);
}

bool VirtualDisplay::start(int width, int height, const std::string& logPath, bool resetsWhenEmpty) {
    if (!onPath("Xvfb")) {
        error_ = "Xvfb is not installed";
        return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "no pipe for Xvfb";
        return false;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args{"-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"};
    if (!resetsWhenEmpty) args.push_back("-noreset");
    const bool started = server_.start("Xvfb", args, {}, logPath, fds[1]);
    // Our copy of the write end must go before the read: if the server dies, the pipe then reports
    // its end instead of holding the test for the full 15 seconds.
    close(fds[1]);
    number_ = started ? readDisplayNumber(fds[0], 15000) : -1;
    close(fds[0]);
    if (number_ < 0) {
        error_ = "Xvfb did not start (see " + logPath + ")";
        return false;
    }
    display_ = XOpenDisplay(name().c_str());
    if (!display_) {
        error_ = "cannot connect to Xvfb on " + name();
        return false;
    }
    // The connection has proved that the server answers; kept open, it would count as a client and
    // the server would never become empty.
    if (resetsWhenEmpty) {
        XCloseDisplay(display_);
        display_ = nullptr;
    }
    width_ = width;
    height_ = height;
    return true;
}

VirtualDisplay::Place VirtualDisplay::findWindow(const std::string& title) {
    Place found;
    if (!display_) {
        // A connection for this look alone; none while the server starts afresh.
        display_ = XOpenDisplay(name().c_str());
        if (!display_) return found;
        // display_ is set now, so this inner call goes straight to the search and cannot recurse
        // again.
        found = findWindow(title);
        XCloseDisplay(display_);
        display_ = nullptr;
        return found;
    }
    Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count && found.width == 0; ++i) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(display_, children[i], &a) || a.map_state != IsViewable) continue;
        if (!titled(display_, children[i], title)) continue;
        Window ignored = 0;
        // The attributes give the border's outer corner relative to the parent; translating the
        // window's own 0, 0 gives where its content starts on the screen.
        XTranslateCoordinates(display_, children[i], root, 0, 0, &found.x, &found.y, &ignored);
        found.width = a.width;
        found.height = a.height;
    }
    if (children) XFree(children);
    return found;
}

std::shared_ptr<platform::BitmapData> VirtualDisplay::capture() {
    if (!display_) return nullptr;  // a display that resets is only looked at through findWindow
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, static_cast<unsigned>(width_),
                              static_cast<unsigned>(height_), AllPlanes, ZPixmap);
    if (!image) return nullptr;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    // Pixels are stored row by row, with the top byte forced to opaque: 0x00102030 becomes
    // 0xFF102030.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
                0xFF000000u | (static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
    XDestroyImage(image);
    return platform::BitmapData::fromPixels(width_, height_, std::move(pixels));
}

bool VirtualDisplay::xdotool(const std::string& args) {
    const std::string command = "DISPLAY=" + name() + " xdotool " + args + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

bool VirtualDisplay::moveTo(int x, int y) {
    return xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y));
}
bool VirtualDisplay::click() { return xdotool("click 1"); }
bool VirtualDisplay::type(const std::string& text) { return xdotool("type --delay 60 '" + text + "'"); }
bool VirtualDisplay::key(const std::string& name) { return xdotool("key " + name); }
bool VirtualDisplay::resize(const std::string& title, int width, int height) {
    // The anchors make the title match as a whole, and windowsize acts on the window that search
    // found.
    return xdotool("search --name '^" + title + "$' windowsize " + std::to_string(width) + " " + std::to_string(height));
}

}  // namespace window
