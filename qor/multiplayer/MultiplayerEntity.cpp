/*
 * Copies a scene entity into its synchronised object on the owning peer, and on the others turns
 * received states into the place, turn and scale of a local entity. update() picks the side each
 * tick by ownedByPlayer. On the driven side _updated() and positionUpdated() append samples,
 * posDataTick() ages and weighs them, and the getPosData methods blend what is left. Ticking must
 * come before blending, because a fresh sample has no weight until then.
 */
#include "qor/multiplayer/MultiplayerEntity.h"

#include <cmath>
#include <numbers>

#include "qor/multiplayer/MultiplayerEntityPosition.h"
#include "qor/multiplayer/PositionData.h"
#include "qor/multiplayer/SyncSet.h"
#include "qor/resource/Resources.h"

namespace qor::multiplayer {

namespace {
constexpr double kRadians = std::numbers::pi / 180;
// A change under 0.01 counts as 0, since a receiver repeats the velocity for 30 ticks: 0.009 a
// tick would drift by 0.27.
double still(double change) { return std::abs(change) < MultiplayerEntity::STILL ? 0 : change; }
}  // namespace

std::shared_ptr<MultiplayerEntity> MultiplayerEntity::getById(const std::string& wanted) {
    const auto s = set.lock();
    if (!s) return nullptr;
    for (const auto& o : s->every(staticClass()))
        if (o->id == wanted) return std::static_pointer_cast<MultiplayerEntity>(o);
    return nullptr;
}

void MultiplayerEntity::removed() {
    SyncObject::removed();
    if (entity) entity->remove();
}

std::shared_ptr<PositionData> MultiplayerEntity::sample() const {
    auto p = std::make_shared<PositionData>();
    p->x = x;
    p->y = y;
    p->dx = dx;
    p->dy = dy;
    p->rotation = rotation;
    p->dRotation = dRotation;
    p->scaleX = scaleX;
    p->scaleY = scaleY;
    return p;
}

// A new entity waits at UNSEEN until a sample places it. The first state of an unlocked object
// gives no sample, so the entity stays put until a later state or a position record arrives.
void MultiplayerEntity::_updated() {
    if (!entity) {
        entity = game::Entity::create();
        entity->position->x = UNSEEN;
        entity->position->y = UNSEEN;
    }
    if (first) {
        first = false;
        if (lock == 0) return;
    }
    posData.push_back(sample());
}

void MultiplayerEntity::positionUpdated() {
    if (!entity) entity = game::Entity::create();
    auto p = sample();
    p->x = positionObj->x;
    p->y = positionObj->y;
    p->dx = positionObj->dx;
    p->dy = positionObj->dy;
    p->rotation = positionObj->rotation;
    p->dRotation = positionObj->dRotation;
    posData.push_back(p);
}

// Finds the record whose id is in position. The result is null on the owning peer, without a set,
// or when that id is absent or belongs to another class.
std::shared_ptr<MultiplayerEntityPosition> MultiplayerEntity::getPosObj() {
    const auto s = set.lock();
    if (ownedByPlayer || !s) return nullptr;
    return std::dynamic_pointer_cast<MultiplayerEntityPosition>(s->getObjByID(position));
}

void MultiplayerEntity::posDataTick() {
    std::vector<std::shared_ptr<PositionData>> kept;
    for (std::size_t i = 0; i < posData.size(); ++i) {
        posData[i]->tickPosition(parent.empty());
        posData[i]->tick(i + 1 == posData.size());
        if (posData[i]->influence > 0) kept.push_back(posData[i]);
    }
    posData = std::move(kept);
}

// Needs a sample with weight above 0, or it divides 0 by 0. Values 10 at weight 0.75 and 20 at
// 0.25 give 12.5.
double MultiplayerEntity::blend(double PositionData::*field) const {
    double sum = 0, weight = 0;
    for (const auto& p : posData) {
        sum += (*p).*field * p->influence;
        weight += p->influence;
    }
    return sum / weight;
}

double MultiplayerEntity::getPosDataX() const { return blend(&PositionData::x); }
double MultiplayerEntity::getPosDataY() const { return blend(&PositionData::y); }
double MultiplayerEntity::getPosDataScaleX() const { return blend(&PositionData::scaleX); }
double MultiplayerEntity::getPosDataScaleY() const { return blend(&PositionData::scaleY); }

double MultiplayerEntity::getPosDataRotation() const {
    // The weighted mean of the directions, so that turning through 0 does not spin round.
    double sx = 0, sy = 0;
    for (const auto& p : posData) {
        sx += std::cos(p->rotation * kRadians) * p->influence;
        sy += std::sin(p->rotation * kRadians) * p->influence;
    }
    // Equal weights in opposite directions, such as 0 and 180, cancel out and leave no mean, so
    // the newest sample decides.
    if (std::abs(sx) < 1e-12 && std::abs(sy) < 1e-12) return posData.back()->rotation;
    const double mean = std::atan2(sy, sx) / kRadians;
    return std::abs(mean) < 1e-9 ? 0 : mean;
}

void MultiplayerEntity::update() {
    ++ticks;
    if (ownedByPlayer)
        updateOwned();
    else
        updateDriven();
}

void MultiplayerEntity::updateOwned() {
    // Removing the entity from the scene is what takes the object, and its position record, off
    // the other peers. The entity must be set before the first owned update.
    if (entity->_removed) {
        if (const auto s = set.lock()) {
            s->removeObject(std::static_pointer_cast<SyncObject>(shared_from_this()));
            if (positionObj) s->removeObject(positionObj);
        }
        return;
    }
    double px = entity->position->x, py = entity->position->y;
    if (!parent.empty()) {
        const auto p = getById(parent);
        // A child's offset is read once, at tick 5, and flagged for sending: an entity at 110 with
        // its parent at 100 gives 10. An entity with a scene parent already holds its offset.
        if (p && p->entity && ticks == ATTACH_TICK) {
            if (entity->parent.lock()) {
                px = entity->childOffsetX;
                py = entity->childOffsetY;
            } else {
                px = entity->position->x - p->entity->position->x;
                py = entity->position->y - p->entity->position->y;
            }
            x = px;
            y = py;
            dirty = true;
        }
    } else {
        x = px;
        y = py;
        dx = still(x - lastX);
        dy = still(y - lastY);
    }
    dRotation = still(rotation - lastRotation);
    lastX = px;
    lastY = py;
    lastRotation = rotation;
    if (const auto picture = entity->getImage()) image = picture->id;
    scaleX = entity->scaleX;
    scaleY = entity->scaleY;
    handleX = entity->handleX;
    handleY = entity->handleY;
    rotation = entity->rotation;
    if (ticks % SEND_EVERY == 0 && lock == 0) dirty = true;
}

// Turns the unblended offset by the parent's rotation: offset 10, 0 on a parent at 100, 50 turned
// by 90 degrees lands on 100, 60. Without a parent entity the bare offset stays as the position.
void MultiplayerEntity::placeOnParent() {
    entity->position->x = x;
    entity->position->y = y;
    const auto p = getById(parent);
    if (!p || !p->entity) return;
    const double r = p->entity->rotation * kRadians;
    entity->position->x = p->entity->position->x + x * std::cos(r) - y * std::sin(r);
    entity->position->y = p->entity->position->y + x * std::sin(r) + y * std::cos(r);
    if (lock != 0) entity->rotation = rotation + p->entity->rotation;
}

void MultiplayerEntity::updateDriven() {
    if (!positionObj) positionObj = getPosObj();
    if (positionObj && positionObj->beenUpdated) {
        positionUpdated();
        positionObj->beenUpdated = false;
    }
    if (!entity || posData.empty()) return;
    posDataTick();
    entity->position->x = getPosDataX();
    entity->position->y = getPosDataY();
    if (!parent.empty()) placeOnParent();
    if (lock == 0) entity->rotation = getPosDataRotation();
    entity->scaleX = getPosDataScaleX();
    entity->scaleY = getPosDataScaleY();
    entity->setHandleX(handleX);
    entity->setHandleY(handleY);
    const auto picture = entity->getImage();
    if (!picture || picture->id != image) entity->setImage(resource::Resources::getImage(image));
}

CORE_REGISTER(MultiplayerEntity) {
    CORE_SAVE(MultiplayerEntity, x, y, dx, dy, image, handleX, handleY, rotation, dRotation, parent, lock);
    CORE_ADD_FIELDS(MultiplayerEntity, entity, scaleX, scaleY, ticks, posData, position, positionObj, lastX, lastY,
                    lastRotation, first)
}

}  // namespace qor::multiplayer
