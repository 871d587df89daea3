#pragma once
// An entity's pixel hit test made ready for many points in a row: the picture and where its
// top-left corner stands are read once, so that each point costs a subtraction and a look
// at the picture's mask. Each point is answered as EntityHelper::pixelCheck answers it, as
// long as the entity neither moves nor changes its picture in between: a battle's hit tries
// up to 36 points on each actor near it, several hundred hits a tick.

#include <memory>

#include "qor/flash/display/Image.h"
#include "qor/tools/Point.h"

namespace qor::game {

class Entity;

class EntityPixelTest {
public:
    // In scene coordinates; with a camera, in coordinates of the screen the camera shows.
    explicit EntityPixelTest(const Entity& e);
    EntityPixelTest(const Entity& e, const tools::Point& camera);

    // Whether the entity shows an opaque pixel at the point.
    bool at(double x, double y) const;
    // Whether it shows one at any point (x + step * i, y + step * j) of the grid with i and j
    // each from `first` to `last`. Each column and row of the grid is mapped to the picture
    // once; with its mask a picture is then read without a further sum.
    bool anyAt(double x, double y, int first, int last, int step) const;

private:
    // A grid's columns and rows in the picture's mask, where they fall inside the frame.
    struct Line {
        int at;
        bool inside;
    };
    static constexpr int MOST_LINES = 16;

    std::shared_ptr<flash::display::Image> image_;
    double left_ = 0, top_ = 0;  // where the picture's top-left pixel stands
    double perX_ = 1, perY_ = 1;  // the picture's pixels to a unit of the scene, across and down
};

}  // namespace qor::game
