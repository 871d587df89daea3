#pragma once
// A ship's engine. Its jump speed is read by the player's ship on the galaxy map, and it
// builds the engine part of a battle ship. Engines are never sold: every one is deprecated.

#include <memory>
#include <string>
#include <vector>

#include "definitions/item/ItemDefinition.h"

namespace definitions::item {

class EngineDefinition : public ItemDefinition {
public:
    CORE_CLASS(EngineDefinition, "definitions.item.EngineDefinition", ItemDefinition)

    static std::shared_ptr<EngineDefinition> create();
    void construct();

    double mapMoveSpeed = 0;  // a map movement factor of 0.8 to 1.2, drawn anew for every engine
    double mapSpeed = 0;      // "Jump Speed"
    double escapeSpeed = 0;   // "Escape Time"

    std::vector<std::string> getStats() const override { return {"mapSpeed", "escapeSpeed"}; }
    virtual double getMapMoveSpeed() const { return mapMoveSpeed; }
};

}  // namespace definitions::item
