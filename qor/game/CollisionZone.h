#pragma once
// A polygon given by its vertices, with a bounding circle (centre and radius) that the
// collision tests use to reject far-away queries quickly. The outline runs from each point
// to the next and from the last back to the first.

#include <memory>
#include <vector>

#include "core/Object.h"
#include "platform/ByteArray.h"
#include "qor/tools/Point.h"

namespace qor::game {

class CollisionZone : public core::Object {
public:
    CORE_CLASS(CollisionZone, "qor.game.CollisionZone", core::Object)

    using PointRef = std::shared_ptr<tools::Point>;
    using Points = std::vector<PointRef>;

    static std::shared_ptr<CollisionZone> create();
    void construct();

    PointRef center;
    double radius = 0;
    Points points;

    // The centre's coordinates; the points do not move.
    virtual double getX() const { return center->x; }
    virtual double setX(double v) { return center->x = v; }
    virtual double getY() const { return center->y; }
    virtual double setY(double v) { return center->y = v; }
    // The centre as the mean of the points and the radius as the farthest point from it;
    // a zone without points has centre (0, 0) and radius 0.
    virtual CollisionZone& recalcBounds();
    // A new zone whose every edge lies `amount` further out along its normal (outwards for
    // points running clockwise on screen), corners where the moved edges meet.
    virtual std::shared_ptr<CollisionZone> grow(double amount) const;
    // A new zone with every coordinate multiplied by the factor about the origin.
    virtual std::shared_ptr<CollisionZone> scale(double factor) const;
    // Moves the centre and every point in place.
    virtual CollisionZone& translate(const tools::Point& offset);

    static std::shared_ptr<CollisionZone> initFromArray(const Points& points);
    // A deep copy: new points, the same centre and radius.
    static std::shared_ptr<CollisionZone> initFromObject(const CollisionZone& zone);
    // One zone record at the byte array's position (point count, x/y float pairs, centre
    // x, y and radius, in the array's byte order); null, with the position unchanged,
    // when the bytes left are too few for the record.
    static std::shared_ptr<CollisionZone> initFromBytes(platform::ByteArray& bytes);
    // The size of the record at the position, or -1 when the bytes left cannot hold it.
    static long long recordSize(const platform::ByteArray& bytes);
};

}  // namespace qor::game
