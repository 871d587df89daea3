#pragma once
// Where a picture of fixed proportions goes in a window of any size: as large as fits,
// centred, with bars on the two sides it does not reach. The frame is shown there, and a
// mouse position in the window is taken back through the same box to a frame pixel, so a
// click lands on what is drawn under it whatever the window's shape.

namespace platform {

class Letterbox {
public:
    // The box of a frameWidth by frameHeight picture in a windowWidth by windowHeight
    // window. A window within a pixel of the picture's proportions is filled whole, so a
    // window that was rounded to whole pixels gets no one-pixel bar. With a size of 0 or less
    // anywhere nothing can be placed: the box is the window, and positions stay as they are.
    static Letterbox fit(int frameWidth, int frameHeight, int windowWidth, int windowHeight);

    // A window position in frame pixels; positions on the bars lie outside the frame.
    double frameX(double windowX) const;
    double frameY(double windowY) const;

    int x = 0;  // the box in window pixels
    int y = 0;
    int width = 0;
    int height = 0;

private:
    double toFrameX_ = 1;  // frame pixels per window pixel
    double toFrameY_ = 1;
};

}  // namespace platform
