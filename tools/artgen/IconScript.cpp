/*
 * Turns the text of a drawing script into IconShapes and answers geometric questions about them.
 * parse splits the text at semicolons, peels off the mark, the name and the colour, and checks the
 * count of numbers against kShapes. The methods of IconShape then index those numbers without
 * checking, so a shape should come from parse. A new shape needs an entry in kShapes and a branch
 * in distance, roundness, extent and bounds, since a name without one is treated as a polygon or
 * falls into another shape's formula.
 */
#include "IconScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Sdf.h"

namespace {

struct Arity {
    const char* name;
    // The colour is not counted. A box may also have a fifth number, which parse allows
    // separately.
    int numbers;  // -1: any even count of at least 6
};

const Arity kShapes[] = {{"circle", 3}, {"ellipse", 4}, {"box", 4},  {"rbox", 5}, {"line", 5},
                         {"ring", 4},   {"star", 4},    {"poly", -1}};

std::vector<Point2> points(const std::vector<double>& n) {
    std::vector<Point2> out;
    for (std::size_t i = 0; i + 1 < n.size(); i += 2) out.push_back({n[i], n[i + 1]});
    return out;
}

double starDistance(double u, double v, const std::vector<double>& n) {
    const int count = static_cast<int>(n[3]);
    std::vector<Point2> outline;
    for (int i = 0; i < 2 * count; ++i) {
        // Corners alternate between the full radius and 0.45 of it, starting straight up because y
        // runs down. Five points give ten corners, 36 degrees apart.
        double a = i * std::numbers::pi / count - std::numbers::pi / 2, r = i % 2 ? n[2] * 0.45 : n[2];
        outline.push_back({n[0] + std::cos(a) * r, n[1] + std::sin(a) * r});
    }
    return Sdf::polygon(u, v, outline);
}

}  // namespace

double IconShape::distance(double u, double v) const {
    const auto& n = numbers;
    if (name == "circle") return Sdf::circle(u, v, n[0], n[1], n[2]);
    if (name == "ellipse") return Sdf::ellipse(u, v, n[0], n[1], n[2], n[3]);
    if (name == "box") return Sdf::box(u, v, n[0], n[1], n[2] / 2, n[3] / 2, n.size() > 4 ? n[4] : 0);
    if (name == "rbox") {
        double a = n[4] * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a), dx = u - n[0], dy = v - n[1];
        // Instead of turning the box, the point is turned the other way into the box's own axes.
        // With y down, positive degrees turn the box clockwise on screen.
        return Sdf::box(dx * c + dy * s, -dx * s + dy * c, 0, 0, n[2] / 2, n[3] / 2);
    }
    if (name == "line") return Sdf::segment(u, v, {n[0], n[1]}, {n[2], n[3]}, n[4] / 2);
    if (name == "ring") return Sdf::ring(Sdf::circle(u, v, n[0], n[1], n[2]), n[3] / 2);
    if (name == "star") return starDistance(u, v, n);
    return Sdf::polygon(u, v, points(n));
}

double IconShape::roundness() const {
    const auto& n = numbers;
    if (name == "circle") return n[2] * 0.7;
    if (name == "ellipse") return std::min(n[2], n[3]) * 0.7;
    if (name == "box" || name == "rbox") return std::min(n[2], n[3]) * 0.3;
    if (name == "line" || name == "ring") return n[numbers.size() - 1] * 0.5;
    if (name == "star") return n[2] * 0.25;
    // A polygon has no radius or width to go by, so its bounding box stands in: one of 40 x 20
    // units rounds over 5 units, and extent doubles that to 10, half the shorter side.
    double x0, y0, x1, y1;
    bounds(x0, y0, x1, y1);
    return std::min(x1 - x0, y1 - y0) * 0.25;
}

double IconShape::extent() const {
    const auto& n = numbers;
    if (name == "circle" || name == "star") return n[2];
    if (name == "ellipse") return std::min(n[2], n[3]);
    if (name == "box" || name == "rbox") return std::min(n[2], n[3]) / 2;
    if (name == "line" || name == "ring") return n[numbers.size() - 1] / 2;
    return roundness() * 2;
}

// The box may be larger than the shape but must not be smaller, because paintShape fills nothing
// outside it. A ring gets its whole width outside the radius and a line its whole width on each
// side, though half would cover them.
void IconShape::bounds(double& x0, double& y0, double& x1, double& y1) const {
    const auto& n = numbers;
    if (name == "poly" || name == "line") {
        x0 = y0 = 1e9;
        x1 = y1 = -1e9;
        for (const Point2& p : points(name == "line" ? std::vector<double>(n.begin(), n.begin() + 4) : n)) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        double pad = name == "line" ? n[4] : 0;
        x0 -= pad, y0 -= pad, x1 += pad, y1 += pad;
        return;
    }
    // An rbox takes half its diagonal both ways, which holds it at whatever angle it is turned.
    double rx = name == "circle" || name == "star" ? n[2] : name == "ring" ? n[2] + n[3] : name == "ellipse" ? n[2] : std::hypot(n[2], n[3]) / 2;
    double ry = name == "ellipse" ? n[3] : name == "box" ? n[3] / 2 : rx;
    if (name == "box") rx = n[2] / 2;
    x0 = n[0] - rx, x1 = n[0] + rx, y0 = n[1] - ry, y1 = n[1] + ry;
}

std::vector<IconShape> IconScript::parse(const std::string& text, const RecipeLine& line) {
    std::vector<IconShape> shapes;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(';', at);
        std::string piece = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        // Doubled or trailing semicolons are harmless. Blanks are not trimmed, though: one before
        // a name becomes part of it, and the name is then not found.
        if (piece.empty()) continue;
        IconShape s;
        if (piece[0] == '~' || piece[0] == '*' || piece[0] == '!') {
            s.mark = piece[0];
            piece.erase(0, 1);
        }
        std::size_t open = piece.find('('), close = piece.rfind(')');
        if (open == std::string::npos || close != piece.size() - 1) line.fail("'" + piece + "' is not name(arguments)");
        s.name = piece.substr(0, open);
        std::vector<std::string> args;
        std::size_t from = open + 1;
        for (std::size_t comma; (comma = piece.find(',', from)) < close; from = comma + 1) args.push_back(piece.substr(from, comma - from));
        // The last argument has no comma after it. Pushing it here also means args holds at least
        // one entry, even for "circle()", so back() below has something to take.
        args.push_back(piece.substr(from, close - from));
        bool cut = s.mark == '!';
        // "circle(50,50,20,copper)" gives up its last argument as the colour and keeps three
        // numbers; "!circle(50,50,20)" keeps all three as numbers.
        if (!cut) {
            s.colour = args.back();
            args.pop_back();
        }
        for (const std::string& a : args) {
            char* e = nullptr;
            double v = std::strtod(a.c_str(), &e);
            // strtod stops at the first character it can't use, so "12px" is caught by what is
            // left over. Empty text leaves nothing over and needs its own test.
            if (a.empty() || *e != '\0') line.fail("'" + a + "' in '" + piece + "' is not a number");
            s.numbers.push_back(v);
        }
        const Arity* arity = nullptr;
        for (const Arity& k : kShapes)
            if (s.name == k.name) arity = &k;
        if (!arity) line.fail("no shape '" + s.name + "' (circle, ellipse, box, rbox, line, ring, star, poly)");
        int n = static_cast<int>(s.numbers.size());
        bool fits = arity->numbers < 0 ? n >= 6 && n % 2 == 0 : n == arity->numbers || (s.name == "box" && n == 5);
        if (!fits) line.fail("'" + piece + "' has the wrong number of values");
        shapes.push_back(s);
    }
    return shapes;
}
