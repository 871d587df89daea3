/*
 * Pins down Point's arithmetic with exact doubles, so a reordered formula can fail even where the
 * result is only a rounding step away. Methods such as scale, offset and normalize change the
 * receiver and can be chained, while add, subtract, clone and the static builders hand back
 * pointers to new points. The later tests cover pair searches over lists of such pointers, line
 * tests with and without tolerance, and access to the class by name, ending with a trip through
 * JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "qor/json/JSON.h"
#include "qor/tools/Point.h"

using qor::tools::Point;

TEST(Point, ConstructionLengthAndText) {
    Point origin, x3(3, 0);
    EXPECT_TRUE(origin.isZero());
    EXPECT_EQ(x3.toString(), "(3, 0)");
    Point p(3, 4);
    EXPECT_EQ(p.getLength(), 5);
    EXPECT_EQ(p.lengthSquared(), 25);
    EXPECT_EQ(&p.normalize(10), &p);  // in place, the same point
    EXPECT_EQ(p.toString(), "(6, 8)");
    EXPECT_EQ(Point(1, 2.5).toString(), "(1, 2.5)");
    // Text keeps ten significant digits and drops trailing zeros, so a third ends after ten 3s and
    // 100 has no decimal point.
    EXPECT_EQ(Point(1.0 / 3.0, 0).toString(), "(0.3333333333, 0)");
    EXPECT_EQ(Point(-1.5, 100).toString(), "(-1.5, 100)");

    // A point of length 0 has no direction, so both coordinates become NaN. NaN equals nothing,
    // not even itself, which is why isnan is used and not a comparison.
    Point z;
    z.normalize(1);
    EXPECT_TRUE(std::isnan(z.x) && std::isnan(z.y));
}

TEST(Point, InPlaceAndCopyingArithmetic) {
    Point p(1, 2);
    // Traced: (1, 2) doubles to (2, 4), moves by (1, -1) to (3, 3), then by (10, 10) to (13, 13).
    // The chain works only because each call returns the point it changed.
    p.scale(2).offset(1, -1).offsetPoint(Point(10, 10));
    EXPECT_TRUE(p.equals(Point(13, 13)));
    auto sum = p.add(Point(1, 1));
    auto moved = p.addValues(-3, 0);
    auto diff = p.subtract(Point(3, 3));
    auto copy = p.clone();
    EXPECT_TRUE(sum->equals(Point(14, 14)));
    EXPECT_TRUE(moved->equals(Point(10, 13)));
    EXPECT_TRUE(diff->equals(Point(10, 10)));
    EXPECT_TRUE(copy->equals(p));
    EXPECT_TRUE(p.equals(Point(13, 13)));  // the copies left the receiver alone
    p.set(Point(4, 5));
    EXPECT_TRUE(p.equals(Point(4, 5)));
    EXPECT_TRUE(p.zero().isZero());
}

TEST(Point, DistancesInterpolationPolarAndNormal) {
    Point a(0.2, 0), b(0.9, 4);
    EXPECT_EQ(Point::distanceSquared(Point(0, 0), Point(3, 4)), 25);
    EXPECT_EQ(Point::distance(Point(0, 0), Point(3, 4)), 5);
    EXPECT_EQ(Point::dotProduct(Point(1, 2), Point(3, 4)), 11);
    auto start = Point::interpolate(a, b, 0);
    EXPECT_TRUE(start->equals(a));
    // The literal fixes the order of the arithmetic: returning b itself, or weighting the two
    // ends, would give 0.9 and fail.
    EXPECT_EQ(Point::interpolate(a, b, 1)->x, 0.8999999999999999);  // (b - a) + a need not be b
    Point out;
    EXPECT_EQ(&Point::interpolateInPlace(Point(0, 0), Point(10, 20), 0.5, out), &out);
    EXPECT_TRUE(out.equals(Point(5, 10)));
    // A factor above 1 runs on past the second point: x is 5 + 2 * (15 - 5) = 25, and y stays 10
    // because both inputs have it.
    Point::interpolateInPlace(out, Point(15, 10), 2, out);  // out may be an input
    EXPECT_TRUE(out.equals(Point(25, 10)));

    EXPECT_TRUE(Point::polar(2, 0)->equals(Point(2, 0)));
    auto up = Point::polar(1, std::numbers::pi / 2);
    // The double nearest to half pi is not exactly half pi, so its cosine is a tiny number and not
    // 0. Code that uses polar must not compare such a coordinate with 0.
    EXPECT_NE(up->x, 0);
    EXPECT_EQ(up->y, 1);
    // The normal has length 1 whatever the length of the segment, here 10.
    EXPECT_TRUE(Point::normal(Point(0, 0), Point(10, 0))->equals(Point(0, -1)));
}

TEST(Point, PairSearches) {
    auto list = [](std::initializer_list<std::pair<double, double>> xy) {
        Point::List out;
        for (auto [x, y] : xy) out.push_back(Point::create(x, y));
        return out;
    };
    auto two = list({{0, 0}, {1, 1}});
    EXPECT_EQ(Point::greatestPair(two), two);
    auto three = list({{0, 0}, {3, 0}, {0, 4}});
    // The three distances are 3, 4 and 5, so the farthest pair is the last two points and the
    // nearest the first two. The checks compare pointers: the searches return the list's own
    // points, not copies.
    auto far = Point::greatestPair(three);
    EXPECT_EQ(far[0], three[1]);
    EXPECT_EQ(far[1], three[2]);
    auto near = Point::smallestPair(three);
    EXPECT_EQ(near[0], three[0]);
    EXPECT_EQ(near[1], three[1]);

    auto stacked = list({{5, 5}, {5, 5}, {5, 5}});
    // With every distance 0 no pair beats the starting value, and the result is two null pointers
    // that a caller has to expect.
    EXPECT_EQ(Point::greatestPair(stacked), (Point::List{nullptr, nullptr}));
    auto sameSpot = Point::smallestPair(stacked);  // coincident distinct points do win here
    EXPECT_EQ(sameSpot[0], stacked[0]);
    // The nearest points are 12000 apart and still no pair is found, so the search starts from a
    // limit that such distances do not get under.
    auto apart = list({{0, 0}, {12000, 0}, {0, 12000}});
    EXPECT_EQ(Point::smallestPair(apart), (Point::List{nullptr, nullptr}));
}

TEST(Point, LinesAndTolerance) {
    EXPECT_FALSE(Point::parallel(Point(0, 0), Point(0, 1), Point(0, 0), Point(1, 0)));
    EXPECT_TRUE(Point::parallel(Point(0, 0), Point(0, 1), Point(3, 0), Point(3, 5)));
    EXPECT_FALSE(Point::parallel(Point(0, 0), Point(1, 1), Point(5, 0), Point(6, 1.0000001)));
    EXPECT_TRUE(Point::parallel(Point(0, 0), Point(1, 1), Point(5, 0), Point(6, 1)));
    // The last point lies 0.002 off the line y = x and still counts, whereas parallel above tells
    // a slope of 1.0000001 from 1.
    EXPECT_TRUE(Point::collinear(Point(1, 1), Point(2, 2), Point(3, 3.002)));
    EXPECT_FALSE(Point::collinear(Point(1, 0), Point(2, 2), Point(3, 3)));
    EXPECT_TRUE(Point::collinear(Point(1, 0), Point(2, 0), Point(3, 0)));
    EXPECT_FALSE(Point::collinear(Point(0, 1), Point(0, 2), Point(0, 3)));  // infinite slopes
    EXPECT_FALSE(Point::tolerantEquality(0, 0.001));
    EXPECT_TRUE(Point::tolerantEquality(0, 0.0009));
    // The limit itself is excluded, as 0 and 0.001 show. This pair passes because 1.001 - 1 in
    // doubles comes out slightly below 0.001.
    EXPECT_TRUE(Point::tolerantEquality(1, 1.001));
}

TEST(Point, ResizeAboutTheMidpoint) {
    struct Case { double amount, x1, x2; };
    // Each end moves half the amount towards the middle: 4 takes 2 off each end, 10 brings both to
    // 5, 30 makes them change sides, and -10 lengthens the segment by 5 at each end.
    for (auto c : {Case{4, 2, 8}, Case{10, 5, 5}, Case{30, 15, -5}, Case{-10, -5, 15}}) {
        Point p1(0, 0), p2(10, 0);
        Point::resize(p1, p2, c.amount);
        EXPECT_EQ(p1.x, c.x1) << c.amount;
        EXPECT_EQ(p2.x, c.x2) << c.amount;
        EXPECT_EQ(p1.y, 0);
    }
}

TEST(Point, ByNameAndSaved) {
    auto p = core::Registry::make("qor.tools.Point");
    ASSERT_TRUE(p);
    EXPECT_TRUE(core::setField(*p, "x", core::Dynamic(3)));
    // Text written to a number field is converted, or the length below would not be 5.
    core::setField(*p, "y", core::Dynamic("4"));
    EXPECT_EQ(core::getField(*p, "length"), core::Dynamic(5));
    core::setField(*p, "length", core::Dynamic(99));  // writing the length changes nothing
    EXPECT_EQ(core::getField(*p, "x"), core::Dynamic(3));
    EXPECT_TRUE(core::getField(*p, "ZERO").as<Point>()->isZero());

    auto back = qor::json::JSON::decode(qor::json::JSON::encode(core::Dynamic(p))).as<Point>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(Point(3, 4)));
}
