#pragma once
// Ties a scene entity to a synchronised object. On the owning peer it reads the entity into
// the object every tick (and flags it for sending); on the others it drives a local entity
// from what arrives: each received state becomes a sample that keeps moving, and the entity
// stands at the weighted mean of the samples, so it glides from one state to the next. A
// child of another synchronised entity keeps a fixed offset from it, turning with it when
// locked. Rotations blend as directions, so 350 and 10 degrees meet at 0, not 180.

#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"
#include "qor/multiplayer/SyncObject.h"

namespace qor::multiplayer {

class MultiplayerEntityPosition;
class PositionData;

class MultiplayerEntity : public SyncObject {
public:
    CORE_CLASS(MultiplayerEntity, "qor.multiplayer.MultiplayerEntity", SyncObject)

    static constexpr double STILL = 0.01;  // smaller changes are sent as none
    static constexpr int SEND_EVERY = 10;
    static constexpr int ATTACH_TICK = 5;
    static constexpr double UNSEEN = -1000;

    game::Entity::Ptr entity;
    double x = 0, y = 0, dx = 0, dy = 0;
    std::string image;
    double handleX = 0, handleY = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0, dRotation = 0;
    int ticks = 0;
    std::vector<std::shared_ptr<PositionData>> posData;
    std::string parent;
    std::string position;
    std::shared_ptr<MultiplayerEntityPosition> positionObj;
    int lock = 0;
    double lastX = 0, lastY = 0, lastRotation = 0;
    bool first = true;

    void _updated() override;
    void removed() override;
    virtual std::shared_ptr<MultiplayerEntity> getById(const std::string& wanted);
    virtual void update();
    virtual void posDataTick();
    virtual double getPosDataX() const;
    virtual double getPosDataY() const;
    virtual double getPosDataRotation() const;
    virtual double getPosDataScaleX() const;
    virtual double getPosDataScaleY() const;
    virtual std::shared_ptr<MultiplayerEntityPosition> getPosObj();
    virtual void positionUpdated();

private:
    void updateOwned();
    void updateDriven();
    void placeOnParent();
    double blend(double PositionData::*field) const;
    std::shared_ptr<PositionData> sample() const;
};

}  // namespace qor::multiplayer
