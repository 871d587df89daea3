// A map's hazard settings, copied by field name from its extra data.

#include <gtest/gtest.h>

#include "definitions/world/PhenomenaDefinition.h"

using definitions::world::PhenomenaDefinition;

TEST(Phenomena, EachPropertySetsTheFieldOfItsName) {
    core::DynMap extra;
    extra.set("phenomena_chance", "0.5");
    extra.set("comet.weight", "3");
    // Only the leading number counts, so this reads as 2.5.
    extra.set("blackhole.damage", "2.5abc");
    extra.set("ionStorm.max_age", "abc");
    // The value is too large for a double and would become infinite; the field keeps 0 instead.
    extra.set("laneAsteroid.move_speed", "1e999");
    // The kind is spelt with a different case, so this weight must reach no phenomenon; the loop
    // below finds 0 for every kind except the comet.
    extra.set("mineralstorm.weight", "9");
    PhenomenaDefinition settings;
    settings.initialise(extra);
    EXPECT_EQ(settings.phenomena_chance, 0.5);
    // Rate and limit have no property in the input and keep their starting value of 0.
    EXPECT_EQ(settings.phenomena_rate, 0);
    EXPECT_EQ(settings.phenomena_limit, 0);
    ASSERT_EQ(settings.phenomena_definitions.size(), 5u);
    for (const auto& kind : PhenomenaDefinition::phenomenon_keys) {
        const auto& phenomenon = settings.phenomena_definitions.at(kind);
        EXPECT_EQ(phenomenon->type, kind);
        EXPECT_EQ(phenomenon->weight, kind == "comet" ? 3 : 0) << kind << ": names are case-sensitive";
    }
    EXPECT_EQ(settings.phenomena_definitions.at("blackhole")->damage, 2.5);
    EXPECT_EQ(settings.phenomena_definitions.at("ionStorm")->max_age, 0) << "no number reads as 0";
    EXPECT_EQ(settings.phenomena_definitions.at("laneAsteroid")->move_speed, 0) << "an infinite number is refused";
}

TEST(Phenomena, AMapWithoutSettingsHasFiveKindsThatNeverStart) {
    PhenomenaDefinition settings;
    settings.initialise(core::DynMap());
    ASSERT_EQ(settings.phenomena_definitions.size(), 5u);
    // A weight of 0 is what keeps a kind from starting, so a map must name a weight to switch one
    // on.
    for (const auto& [kind, phenomenon] : settings.phenomena_definitions) EXPECT_EQ(phenomenon->weight, 0) << kind;
}
