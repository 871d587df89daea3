#pragma once
// Infected goods of one commodity that the player bought or sold at one dock location, and
// whether the player marked that dock as a plague location. Records live only while the
// program runs and are forgotten some time after they were last touched.

#include <memory>
#include <string>

#include "core/Object.h"

namespace definitions::world {
class DockLocationDefinition;
}

namespace definitions::event {

class PlagueRecord : public core::Object {
public:
    CORE_CLASS(PlagueRecord, "definitions.event.PlagueRecord", core::Object)

    std::shared_ptr<world::DockLocationDefinition> dock;  // compared by identity
    std::string commodityShortName;
    bool bought = false;
    bool sold = false;
    int age = 0;  // the world tick of the last purchase or sale recorded
    bool marked = false;
};

}  // namespace definitions::event
