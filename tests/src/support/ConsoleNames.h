#pragma once
// The console's weapon and device names as a player reads them: each name of the display's
// ability icons lies on its icon's plate, inside the plate's rim and its bracketed ends.

#include <gtest/gtest.h>

#include "gui/LargeIcon.h"
#include "gui/PlayerUserInterface.h"
#include "qor/flash/display/Image.h"
#include "support/TextBounds.h"

namespace support {

inline void expectNamesOnTheirPlates(const qor::game::Scene& scene, const gui::PlayerUserInterface& hud) {
    constexpr double RIM = 1.5, ENDS = 5;  // the plate's frame and its bracketed ends, in game units
    const auto texts = laidOutTexts(scene);
    int named = 0;
    for (const auto& icon : hud.abilityIcons) {
        if (!icon->nameOverlay || !icon->children) continue;
        for (const auto& part : *icon->children) {
            const auto image = part->getImage();
            if (!image || image->id != "abilitysinglecontainerbottom.png") continue;
            auto plate = boundsOf(*part, scene);
            plate = {plate.left + ENDS, plate.top + RIM, plate.right - ENDS, plate.bottom - RIM};
            const auto names = textsUnder(texts, *icon->nameOverlay);
            ASSERT_EQ(names.size(), 1u) << icon->name;
            EXPECT_TRUE(plate.contains(names[0].box)) << names[0] << " on its plate " << plate;
            ++named;
        }
    }
    EXPECT_GT(named, 0) << "the console names its items";
}

}  // namespace support
