#pragma once
// Placeable entity classes that the editor's tests register and offer on its sidebar.

#include "core/Dynamic.h"
#include "qor/game/Entity.h"

namespace editor_test {

// A crate: a 40 by 40 picture of its own.
class Crate : public qor::game::Entity {
public:
    CORE_CLASS(Crate, "editor_test.Crate", qor::game::Entity)
    void construct();
};

// A beacon that keeps its frequency as extra data, showing a sheet picture.
class Beacon : public qor::game::Entity {
public:
    CORE_CLASS(Beacon, "editor_test.Beacon", qor::game::Entity)
    void construct();
    int frequency = 0;
    core::Dynamic getExtraData() override;
    core::Dynamic setExtraData(const core::Dynamic& data) override;
};

// A hull wider than a sidebar cell: 104 by 40.
class Hull : public qor::game::Entity {
public:
    CORE_CLASS(Hull, "editor_test.Hull", qor::game::Entity)
    void construct();
};

// Round badges and a pointed plate: pictures of the interface sheet.
class Badge : public qor::game::Entity {
public:
    CORE_CLASS(Badge, "editor_test.Badge", qor::game::Entity)
    void construct();
};

class Pointer : public qor::game::Entity {
public:
    CORE_CLASS(Pointer, "editor_test.Pointer", qor::game::Entity)
    void construct();
};

}  // namespace editor_test
