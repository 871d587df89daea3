#pragma once
// Tints an entity for a number of ticks, then restores the tint it had before and takes
// itself off the entity. Stacked tinters all restore the tint from before the first.
// The caller attaches it.

#include <memory>

#include "qor/plugins/Plugin.h"

namespace qor::plugins {

class ColourTinter : public Plugin {
public:
    CORE_CLASS(ColourTinter, "qor.plugins.ColourTinter", Plugin)

    struct Tint {
        double r = 1, g = 1, b = 1;
    };

    static std::shared_ptr<ColourTinter> create(const std::shared_ptr<game::Entity>& owner, Tint tint, int countdown);
    void construct(const std::shared_ptr<game::Entity>& owner, Tint tint, int countdown);

    Tint original_tint_state;
    int tint_countdown = -1;

    void update() override;
};

}  // namespace qor::plugins
