#pragma once
// What the machine offers: the size of the screen the window opens on.

namespace platform {

class Capabilities {
public:
    // In pixels, as the system reports them (asked once, both from one answer); 0 when the
    // screen cannot be asked. Headless, a virtual 1280 by 800 screen. A screen set with setScreenResolution wins over both.
    static double screenResolutionX();
    static double screenResolutionY();

    // Reports this screen instead of the real one, so start-up can be run (and the window
    // sizes checked) as on any screen: other ratios, portrait, tiny, or one that reads 0.
    static void setScreenResolution(double x, double y);
    static void reset();  // back to the real (or headless) screen
};

}  // namespace platform
