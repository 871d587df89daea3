#pragma once
// Rectangle packing into one bin by the maximal-rectangles method (best short side fit):
// it keeps every maximal free rectangle, which packs mixed sizes (wide panels, small
// icons) far tighter than shelves do.

#include <optional>
#include <vector>

struct PackRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Placement {
    int x = 0, y = 0;
    bool rotated = false;  // stored a quarter turn clockwise: h wide and w tall
};

class MaxRectsPacker {
public:
    MaxRectsPacker(int width, int height, bool allowRotation);

    // Places a w x h rectangle, or returns nothing when it does not fit any more.
    std::optional<Placement> insert(int w, int h);

private:
    struct Choice {
        PackRect rect;
        bool rotated = false;
        long shortSide = 0, longSide = 0;
    };
    void consider(Choice& best, bool& found, int w, int h, bool rotated) const;
    void split(const PackRect& used);
    void prune();

    bool allowRotation_;
    std::vector<PackRect> free_;
};
