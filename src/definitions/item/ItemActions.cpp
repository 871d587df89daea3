#include "definitions/item/ItemActions.h"

#include <unordered_map>

#include "core/ClassInfo.h"
#include "definitions/item/BridgeItem.h"

namespace definitions::item {

namespace {

// The tables live as long as the program: they are given once at start-up, like the classes'
// own registration, so no reset between tests empties them.
template <class Value> std::unordered_map<const core::ClassInfo*, Value>& table() {
    static std::unordered_map<const core::ClassInfo*, Value> byClass;
    return byClass;
}

// What was given for the class or the nearest class it derives from.
template <class Value> const Value* lookUp(const core::ClassInfo& cls) {
    const auto& byClass = table<Value>();
    for (const core::ClassInfo* c = &cls; c; c = c->parent())
        if (const auto found = byClass.find(c); found != byClass.end()) return &found->second;
    return nullptr;
}

ItemActions::SceneQuestions& questions() {
    static ItemActions::SceneQuestions given;
    return given;
}

}  // namespace

void ItemActions::setPartMaker(const core::ClassInfo& itemClass, PartMaker maker) { table<PartMaker>()[&itemClass] = maker; }

void ItemActions::setDeviceActs(const core::ClassInfo& deviceClass, const DeviceActs& acts) {
    table<DeviceActs>()[&deviceClass] = acts;
}

void ItemActions::setSceneQuestions(const SceneQuestions& given) { questions() = given; }

ItemActions::PartMaker ItemActions::partMakerOf(const ItemDefinition& item) {
    const PartMaker* maker = lookUp<PartMaker>(item.getClass());
    return maker ? *maker : nullptr;
}

const ItemActions::DeviceActs& ItemActions::deviceActsOf(const BridgeItem& device) {
    static const DeviceActs none;
    const DeviceActs* acts = lookUp<DeviceActs>(device.getClass());
    return acts ? *acts : none;
}

const ItemActions::SceneQuestions& ItemActions::sceneQuestions() { return questions(); }

}  // namespace definitions::item
