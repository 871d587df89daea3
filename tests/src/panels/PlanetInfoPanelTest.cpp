// The planet information panel: the text of a planet, and opening it with no map behind.

#include <gtest/gtest.h>

#include "definitions/world/DockLocationDefinition.h"
#include "panels/PlanetInfoPanel.h"
#include "src/support/PromptWorld.h"

using panels::PlanetInfoPanel;

TEST(PlanetInfo, TheTextSkipsEmptyEntriesSignsTheQuoteAndStopsAtFour) {
    definitions::world::DockLocationDefinition d;
    // An entry's place decides its wording: the first is the state, the third the capital, the
    // fourth the quote. The empty second is skipped without moving the others.
    d.info = {"Free Port", "", "Ferrow", "Grain is gold.", "a fifth line nobody reads"};
    d.description = "Green.";
    EXPECT_EQ(PlanetInfoPanel::infoText(d),
              "State: Free Port<n><n>Capital: Ferrow<n><n>\"Grain is gold.\" - Commander Hardgrove<n><n>Green.");
    // With no entries the description stands alone, with no line breaks before it.
    d.info.clear();
    EXPECT_EQ(PlanetInfoPanel::infoText(d), "Green.");
}

TEST(PlanetInfo, WithNoSolarSystemMapThePanelOpensEmpty) {
    support::PromptWorld world;
    const auto panel = PlanetInfoPanel::create();
    // The ticks show that the panel also runs without planets or a header.
    world.tick(2);
    EXPECT_TRUE(panel->allPlanets.empty());
    EXPECT_FALSE(panel->header);
    panel->remove();
}
