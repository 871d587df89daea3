#pragma once
// What the machine offers: the size of the screen the window opens on.

namespace platform {

class Capabilities {
public:
    // In pixels; 0 when the screen cannot be asked. Headless, a virtual 1280 by 800 screen.
    static double screenResolutionX();
    static double screenResolutionY();
};

}  // namespace platform
