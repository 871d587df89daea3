// The planet events of the game's own "quotes.dat".

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "definitions/DefinitionFile.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "platform/Files.h"
#include "qor/tools/ConfigFile.h"

using definitions::commodity::CommodityDefinition;
using definitions::event::EventDefinition;
using definitions::event::TargetEffect;

namespace {

// Loads the shipped events together with the shipped goods and checks that each refers only to
// things that exist: known goods, integer fields of a dock and a picture numbered like the event.
// Such slips would otherwise pass silently, since unknown effect words and unknown fields are
// accepted on loading. The fixture switches to the source tree's data folder and back around the
// test.
class RealEvents : public ::testing::Test {
protected:
    void SetUp() override { platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data"); }
    void TearDown() override { platform::Files::reset(); }
};

}  // namespace

TEST_F(RealEvents, EveryEventActsOnRealGoodsAndFieldsWithItsOwnPicture) {
    const auto& events = EventDefinition::getEvents();
    EXPECT_GE(events.size(), 10u);
    EXPECT_LE(events.size(), 16u);
    // "all" is a legal target without being a good, so it is put in by hand.
    std::set<std::string> shortNames{"all"};
    for (const auto& good : CommodityDefinition::allCommodities()) shortNames.insert(good->shortName);
    // The default dock serves only to reach its class description; its values are not used.
    const definitions::world::DockLocationDefinition dock;
    std::set<int> ids, kinds;
    for (const auto& event : events) {
        EXPECT_TRUE(ids.insert(event->id).second) << "panic_" << event->id << " twice";
        EXPECT_FALSE(event->title.empty()) << event->id;
        EXPECT_FALSE(event->text.empty()) << event->id;
        for (const auto& condition : event->conditions) {
            EXPECT_TRUE(condition->valid) << event->id;
            // A condition on an unknown field counts as met, so a typing error here would leave
            // the event without that restriction.
            const core::FieldInfo* field = dock.getClass().findField(condition->attribute);
            ASSERT_TRUE(field) << event->id << ": " << condition->attribute << " is no dock field";
            EXPECT_EQ(field->type.kind, core::Dynamic::Kind::Int) << condition->attribute;
        }
        for (const auto& effect : event->effects) {
            EXPECT_NE(effect->effect, TargetEffect::EFFECT_INVALID) << event->id;
            EXPECT_TRUE(shortNames.count(effect->target)) << event->id << ": " << effect->target;
            EXPECT_GT(effect->duration, 0);
            kinds.insert(effect->effect);
            if (effect->effect == TargetEffect::EFFECT_INFECTED) {
                for (const auto& good : CommodityDefinition::allCommodities()) {
                    // An effect on "all" applies to every good, so an infection aimed at "all"
                    // would fail here as soon as one good has a level above 1.
                    if (effect->appliesTo(good->shortName)) {
                        EXPECT_EQ(good->tradeLevel(), 1) << "the plague strikes common goods: " << good->shortName;
                    }
                }
            }
        }
    }
    EXPECT_EQ(kinds.size(), 5u) << "price changes, bans, fees, no repair and plague all occur";

    // Each event shows the picture of its own number.
    auto file = definitions::DefinitionFile::read("quotes.dat");
    for (const auto& record : file->getHash()) {
        const std::string name = record->get("name").str();
        if (name.find("panic_") == std::string::npos) continue;
        char expected[32];
        // Dropping the six characters of "panic_" leaves the number, so panic_3 must show
        // panic0003.png.
        std::snprintf(expected, sizeof expected, "panic%04d.png", definitions::DefinitionFile::readInt(name.substr(6)));
        EXPECT_EQ(record->get("portrait").str(), expected);
    }
}
