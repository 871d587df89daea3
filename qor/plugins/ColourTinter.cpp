/*
 * Swaps an entity's tint on construction and puts the remembered one back from update(). A
 * countdown of 3 passes three updates and restores on the fourth; 0 restores on the first, and a
 * negative one does nothing.
 */
#include "qor/plugins/ColourTinter.h"

#include "qor/game/Entity.h"

namespace qor::plugins {

std::shared_ptr<ColourTinter> ColourTinter::create(const std::shared_ptr<game::Entity>& owner, Tint tint,
                                                   int countdown) {
    auto tinter = std::make_shared<ColourTinter>();
    tinter->construct(owner, tint, countdown);
    return tinter;
}

void ColourTinter::construct(const std::shared_ptr<game::Entity>& owner, Tint tint, int countdown) {
    tint_countdown = countdown;
    parent = owner;
    if (!owner) return;
    original_tint_state = Tint{owner->tintr, owner->tintg, owner->tintb};
    // The caller attaches this tinter later, so any found here is an earlier one. The entity's
    // present colour is then that tinter's, so its remembered colour is taken instead.
    for (const auto& p : owner->plugins) {
        if (auto earlier = std::dynamic_pointer_cast<ColourTinter>(p)) {
            original_tint_state = earlier->original_tint_state;
            break;
        }
    }
    owner->tintr = tint.r;
    owner->tintg = tint.g;
    owner->tintb = tint.b;
}

void ColourTinter::update() {
    if (tint_countdown >= 1) {
        tint_countdown -= 1;
        return;
    }
    if (tint_countdown != 0) return;
    // -1 marks the work as done, so further updates change nothing.
    tint_countdown = -1;
    const auto owner = entity();
    if (!owner) return;
    owner->tintr = original_tint_state.r;
    owner->tintg = original_tint_state.g;
    owner->tintb = original_tint_state.b;
    auto keep = self<ColourTinter>();  // the list may hold the last reference
    owner->plugins.removeAll(keep);
}

CORE_REGISTER(ColourTinter) { b.field("tint_countdown", &ColourTinter::tint_countdown); }

}  // namespace qor::plugins
