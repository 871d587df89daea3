/*
 * Checks the outlines used for collisions, from the single edge to the loaded file. Zones hold
 * points with a centre and a radius, edge pairs classify how two segments meet, and union edges
 * cut themselves against others and look for neighbours. The loader tests write a binary file into
 * memory with a small builder, rewind it and read zones back by name. They share one static loader
 * instance, which has to be replaced before each test so that no entries are carried over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/ByteArray.h"
#include "qor/game/CollisionZone.h"
#include "qor/game/EdgePair.h"
#include "qor/game/UnionEdge.h"
#include "qor/game/ZoneShapes.h"
#include "qor/tools/CollisionPolyLoader.h"

using qor::game::CollisionZone;
using qor::game::EdgePair;
using qor::game::UnionEdge;
using qor::tools::Point;
using zone_shapes::kSquare;
using zone_shapes::points;
using zone_shapes::zone;

namespace {

// Turns the shared points into plain pairs, so that zones are compared by value and not by
// pointer.
std::vector<std::pair<double, double>> coordinates(const CollisionZone& z) {
    std::vector<std::pair<double, double>> out;
    for (const auto& p : z.points) out.emplace_back(p->x, p->y);
    return out;
}

TEST(CollisionZone, BoundsScaleTranslateAndCopies) {
    auto empty = CollisionZone::create();
    EXPECT_EQ(empty->radius, 0);
    empty->recalcBounds();
    EXPECT_TRUE(empty->center->isZero()) << "no points: no division by zero";
    EXPECT_EQ(empty->radius, 0);

    auto square = zone(kSquare);
    EXPECT_TRUE(square->center->equals(Point(5, 5)));
    // From the centre (5, 5) to a corner is the square root of 5 * 5 + 5 * 5.
    EXPECT_DOUBLE_EQ(square->radius, std::sqrt(50.0));
    // Scaling is done about the origin, not about the centre, so the corner at (0, 0) stays put.
    // It returns a new zone.
    const auto bigger = square->scale(2);
    EXPECT_EQ(coordinates(*bigger), (std::vector<std::pair<double, double>>{{0, 0}, {20, 0}, {20, 20}, {0, 20}}));
    EXPECT_DOUBLE_EQ(bigger->radius, std::sqrt(200.0));
    EXPECT_TRUE(square->center->equals(Point(5, 5))) << "the source is unchanged";
    // Multiplying the radius by the factor would make it negative here; it has to stay a length.
    EXPECT_GT(square->scale(-1)->radius, 0);
    // Unlike scale, translate changes the zone itself, points and centre alike, and returns it for
    // chaining.
    EXPECT_EQ(&square->translate(Point(3, -2)), square.get());
    EXPECT_TRUE(square->center->equals(Point(8, 3)));
    EXPECT_TRUE(square->points[0]->equals(Point(3, -2)));
    // setX moves the centre only; the points stay where translate left them.
    EXPECT_EQ(square->setX(7), 7);
    EXPECT_EQ(square->getX(), 7);
    EXPECT_TRUE(square->points[0]->equals(Point(3, -2)));
    // The copy owns its points and its centre, so writing 99 into them must not show in the
    // source.
    const auto copy = CollisionZone::initFromObject(*square);
    copy->points[0]->x = 99;
    copy->center->x = 99;
    EXPECT_EQ(square->points[0]->x, 3);
    EXPECT_EQ(square->center->x, 7);
}

// Each side of the 10 by 10 square moves out by 2, so the corners go from 0 and 10 to -2 and 12.
// They are then 7 from the centre on both axes, which gives the radius of sqrt(49 + 49).
TEST(CollisionZone, GrowMovesEveryEdgeOutwards) {
    const auto grown = zone(kSquare)->grow(2);
    const auto c = coordinates(*grown);
    const std::vector<std::pair<double, double>> expected{{-2, -2}, {12, -2}, {12, 12}, {-2, 12}};
    ASSERT_EQ(c.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(c[i].first, expected[i].first, 1e-9) << i;
        EXPECT_NEAR(c[i].second, expected[i].second, 1e-9) << i;
    }
    EXPECT_NEAR(grown->radius, std::sqrt(98.0), 1e-9);
    // A point in the middle of a straight side and a repeated point keep a sound outline.
    const auto odd = zone({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}})->grow(1);
    // Neighbouring sides on one line have no single crossing point, and a repeated point makes a
    // side of length 0. Either could turn a corner into infinity or NaN.
    for (const auto& p : odd->points) EXPECT_TRUE(std::isfinite(p->x) && std::isfinite(p->y));
    // The point in the middle of the side moves out by the full distance, from y 0 to -1.
    EXPECT_NEAR(odd->points[1]->y, -1, 1e-9);
}

TEST(CollisionZone, ReadsARecordAsStoredAndRefusesACutOne) {
    platform::ByteArray bytes;
    bytes.setEndian("littleEndian");
    // A record is the point count, an x and y float for each point, then the centre and the
    // radius: 4 + 24 + 12 = 40 bytes here. The stored centre and radius deliberately do not fit
    // the points.
    bytes.writeInt(3);
    for (float v : {0.f, 0.f, 4.f, 0.f, 0.f, 4.f}) bytes.writeFloat(v);
    for (float v : {50.f, 60.f, 1.f}) bytes.writeFloat(v);
    bytes.setPosition(0);
    const auto read = CollisionZone::initFromBytes(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->points.size(), 3u);
    EXPECT_TRUE(read->center->equals(Point(50, 60))) << "kept as stored, not recomputed";
    EXPECT_EQ(read->radius, 1);
    EXPECT_EQ(bytes.bytesAvailable(), 0u);
    bytes.setPosition(0);
    // With 39 of the 40 bytes left nothing is returned, and the position goes back to the start of
    // the record.
    bytes.setLength(bytes.length() - 1);
    EXPECT_EQ(CollisionZone::initFromBytes(bytes), nullptr);
    EXPECT_EQ(bytes.position(), 0u);
}

TEST(EdgePair, ComparesTwoSegments) {
    auto pair = EdgePair::create();
    pair->set(Point::create(0, 0), Point::create(10, 0), Point::create(5, -5), Point::create(5, 5));
    EXPECT_TRUE(pair->intersecting);
    EXPECT_FALSE(pair->connected);
    // The crossing is given as a fraction of the first segment: (5, 0) lies halfway along 0 to 10.
    EXPECT_DOUBLE_EQ(pair->intersect1, 0.5);
    pair->set(Point::create(0, 0), Point::create(10, 0), Point::create(10, 0), Point::create(10, 5));
    // A shared end point counts as an intersection as well as a connection.
    EXPECT_TRUE(pair->intersecting);
    EXPECT_TRUE(pair->connected);
    pair->set(Point::create(0, 0), Point::create(10, 0), Point::create(4, 0), Point::create(20, 0));
    EXPECT_TRUE(pair->parallel);
    // For overlapping segments on one line the four end points are listed in order, 0, 4, 10, 20,
    // and the length spans from first to last.
    ASSERT_EQ(pair->link_set.size(), 4u);
    EXPECT_EQ(pair->link_set.front()->x, 0);
    EXPECT_EQ(pair->link_set.back()->x, 20);
    EXPECT_EQ(pair->link_set_length, 20);
    pair->set(Point::create(0, 0), Point::create(10, 0), Point::create(0, 1), Point::create(10, 1));
    EXPECT_FALSE(pair->intersecting);
    // These two run side by side one unit apart, and the flag stays false: it is not set for every
    // pair with the same direction.
    EXPECT_FALSE(pair->parallel);
    const Point o(0, 0);
    EXPECT_EQ(EdgePair::sortFunc(o, Point(1, 0), Point(2, 0)), -1);
    EXPECT_EQ(EdgePair::sortFunc(o, Point(2, 0), Point(1, 0)), 1);
    // The comparison uses only the distance from the first point, so two points equally far away
    // tie whatever their direction.
    EXPECT_EQ(EdgePair::sortFunc(o, Point(0, 1), Point(1, 0)), 0);
}

TEST(UnionEdge, SplitsLinksAndFindsOutlines) {
    const auto a = Point::create(0, 0), b = Point::create(4, 3);
    auto edge = UnionEdge::create(a, b);
    EXPECT_EQ(edge->a, a);
    EXPECT_TRUE(edge->center->equals(Point(2, 1.5)));
    EXPECT_EQ(edge->distance_sq, 25);

    UnionEdge::List none;
    EXPECT_EQ(edge->subdivide(none), UnionEdge::List{edge});

    auto across = UnionEdge::create(Point::create(0, 0), Point::create(10, 0));
    UnionEdge::List others{UnionEdge::create(Point::create(5, -5), Point::create(5, 5))};
    const auto pieces = across->subdivide(others);
    ASSERT_EQ(pieces.size(), 2u);
    // The far part becomes a new edge and comes first; the edge that was cut is itself shortened
    // to end at the crossing. Callers holding it see the change. The crossing edge stays in its
    // list.
    EXPECT_TRUE(pieces[0]->a->equals(Point(5, 0)));
    EXPECT_TRUE(pieces[0]->b->equals(Point(10, 0)));
    EXPECT_EQ(pieces[1], across);
    EXPECT_TRUE(across->b->equals(Point(5, 0)));
    EXPECT_EQ(others.size(), 1u);

    auto touching = UnionEdge::create(Point::create(0, 0), Point::create(10, 0));
    UnionEdge::List sharing{UnionEdge::create(Point::create(10, 0), Point::create(10, 9))};
    // Meeting at an end point is no reason to cut.
    EXPECT_EQ(touching->subdivide(sharing), UnionEdge::List{touching});

    auto overlapped = UnionEdge::create(Point::create(0, 0), Point::create(10, 0));
    UnionEdge::List lying{UnionEdge::create(Point::create(5, 0), Point::create(15, 0))};
    // The end points 0, 5, 10 and 15 bound three stretches, hence three pieces. They stand for
    // both edges, which is why the other one is taken off the list.
    EXPECT_EQ(overlapped->subdivide(lying).size(), 3u);
    EXPECT_TRUE(lying.empty()) << "the overlapping edge leaves the list";

    const auto square = zone(kSquare);
    // Part of a side is enough, here 6 of its 10 units, while an edge through the interior does
    // not count.
    EXPECT_TRUE(UnionEdge::create(Point::create(0, 0), Point::create(6, 0))->partOfOutline(*square));
    EXPECT_FALSE(UnionEdge::create(Point::create(0, 5), Point::create(6, 5))->partOfOutline(*square));
    EXPECT_FALSE(edge->partOfOutline(*CollisionZone::create()));

    UnionEdge::List candidates{edge, UnionEdge::create(Point::create(1, 2.0000001), Point::create(9, 9)),
                               UnionEdge::create(Point::create(9, 9), Point::create(4, 3))};
    // The edge does not link to itself, although it is in the list. The match shares (4, 3) by its
    // second end, so either end may connect.
    EXPECT_EQ(edge->findLink(candidates), candidates[2]);
}

// "collision.dat" as the loader reads it, built in memory.
struct CollisionFile {
    platform::ByteArray bytes;
    CollisionFile() { bytes.setEndian("littleEndian"); }
    // Writes a bare number. It serves as entry count and zone count, and also as a false length or
    // point count in the tests of cut files.
    CollisionFile& count(int n) {
        bytes.writeInt(n);
        return *this;
    }
    // A name is stored as its length in bytes followed by the bytes.
    CollisionFile& name(const std::string& text) {
        bytes.writeInt(static_cast<int>(text.size()));
        bytes.writeUTFBytes(text);
        return *this;
    }
    // The centre is read as stored, so cx works as a mark that tells one loaded zone from another.
    CollisionFile& triangle(float cx = 0) {
        bytes.writeInt(3);
        for (float v : {0.f, 0.f, 1.f, 0.f, 0.f, 1.f}) bytes.writeFloat(v);
        for (float v : {cx, 0.f, 1.f}) bytes.writeFloat(v);
        return *this;
    }
};

class CollisionPolyLoaderTest : public ::testing::Test {
protected:
    // Lookups are static and go through the instance, so a fresh loader is put there for each
    // test.
    void SetUp() override {
        qor::tools::CollisionPolyLoader::reset();
        loader = std::make_shared<qor::tools::CollisionPolyLoader>();
        qor::tools::CollisionPolyLoader::instance = loader;
    }
    void TearDown() override { qor::tools::CollisionPolyLoader::reset(); }
    void load(CollisionFile& f) {
        // Writing leaves the position at the end, where the loader would find nothing.
        f.bytes.setPosition(0);
        loader->loadFrom(f.bytes);
    }
    std::shared_ptr<qor::tools::CollisionPolyLoader> loader;
};

TEST_F(CollisionPolyLoaderTest, EntriesAreKeyedByTheirShortName) {
    CollisionFile f;
    // The folder is dropped from the key, so old\a.png and new\a.png both become a.png, and the
    // second one's two zones replace the first one's none.
    f.count(3).name("ships\\hull").count(1).triangle(7).name("old\\a.png").count(0).name("new\\a.png").count(2).triangle().triangle();
    EXPECT_EQ(f.bytes.bytes()[0], 3);
    load(f);
    const auto hull = qor::tools::CollisionPolyLoader::getCollisionPoly("hull");
    ASSERT_TRUE(hull);
    ASSERT_EQ(hull->size(), 1u);
    EXPECT_EQ((*hull)[0]->center->x, 7);
    EXPECT_EQ(qor::tools::CollisionPolyLoader::getCollisionPoly("a.png")->size(), 2u) << "the later entry wins";
    EXPECT_EQ(qor::tools::CollisionPolyLoader::getCollisionPoly("none.png"), nullptr);
}

TEST_F(CollisionPolyLoaderTest, TheNumberedNameIsTheFallback) {
    CollisionFile f;
    // When the plain name is unknown, 001 is put before the dot or at the end: hull.png leads to
    // hull001.png, ship to ship001.
    f.count(2).name("hull001.png").count(1).triangle(1).name("ship001").count(1).triangle(2);
    load(f);
    EXPECT_EQ((*qor::tools::CollisionPolyLoader::getCollisionPoly("hull.png"))[0]->center->x, 1);
    EXPECT_EQ((*qor::tools::CollisionPolyLoader::getCollisionPoly("ship"))[0]->center->x, 2) << "no dot: at the end";
    CollisionFile both;
    both.count(1).name("hull.png").count(1).triangle(9);
    load(both);
    // An entry under the exact name is preferred to the numbered one.
    EXPECT_EQ((*qor::tools::CollisionPolyLoader::getCollisionPoly("hull.png"))[0]->center->x, 9);
}

TEST_F(CollisionPolyLoaderTest, ACutFileKeepsWhatCameBeforeTheBreak) {
    // Each case announces more than the bytes can hold. What was read before stays, including a
    // key whose zones could not be read: the entry with 99 zones keeps none, even though one
    // triangle follows, and the one with a bad second zone keeps its first.
    struct Case {
        const char* what;
        std::function<void(CollisionFile&)> write;
        std::vector<std::string> kept;
        std::size_t zonesOfLast;  // zones kept under the last key
    } cases[] = {
        {"too many entries", [](CollisionFile& f) { f.count(1000000); }, {}, 0},
        {"a name longer than the file", [](CollisionFile& f) { f.count(2).name("good").count(1).triangle().count(5000); }, {"good"}, 1},
        {"too many zones", [](CollisionFile& f) { f.count(2).name("good").count(0).name("bad").count(99).triangle(); }, {"bad", "good"}, 0},
        {"too many points", [](CollisionFile& f) { f.count(1).name("bad").count(2).triangle().count(1 << 30); }, {"bad"}, 1},
        {"nothing at all", [](CollisionFile&) {}, {}, 0},
    };
    for (const auto& c : cases) {
        // A fresh loader for each case, or the keys of the previous case would be counted too.
        SetUp();
        CollisionFile f;
        c.write(f);
        load(f);
        std::vector<std::string> keys;
        for (const auto& [key, zones] : loader->collisionPolys) keys.push_back(key);
        EXPECT_EQ(keys, c.kept) << c.what;
        if (!keys.empty()) {
            // Keys come out sorted, so in the case with both names the front one is "bad", with 0
            // zones.
            EXPECT_EQ(loader->collisionPolys[keys.front()]->size(), c.zonesOfLast) << c.what;
        }
    }
}

}  // namespace
