#pragma once
// The little drawing language of icons and pictures (IconPainter): shapes on a 100 x 100
// grid (x right, y down), separated by ";", each "[mark]name(numbers..., colour)":
//   circle(cx,cy,r,C)  ellipse(cx,cy,rx,ry,C)  box(cx,cy,w,h[,round],C)
//   rbox(cx,cy,w,h,degrees,C)  line(x1,y1,x2,y2,width,C)  ring(cx,cy,r,width,C)
//   star(cx,cy,r,points,C)  poly(x1,y1,x2,y2,x3,y3,...,C)
// C is a palette name or #RRGGBB. A mark before the name changes how it is drawn:
//   (none) a lit solid   ~ flat colour   * additive light   ! cut out of what is drawn

#include <string>
#include <vector>

#include "RecipeLine.h"

struct IconShape {
    char mark = ' ';
    std::string name;
    std::vector<double> numbers;
    std::string colour;

    double distance(double u, double v) const;  // signed distance in grid units
    double roundness() const;                   // how far in its edge rounds over, grid units
    double extent() const;                      // its half thickness, grid units (a glow's reach)
    void bounds(double& x0, double& y0, double& x1, double& y1) const;  // grid units
};

class IconScript {
public:
    static std::vector<IconShape> parse(const std::string& text, const RecipeLine& line);
};
