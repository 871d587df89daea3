// The port information page: when its tab is offered, how the page's text is composed from the
// port's record, and the scroll content it makes.

#include <gtest/gtest.h>

#include <memory>

#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "core/Number.h"
#include "panels/DockedInfoPanel.h"
#include "platform/Files.h"
#include "qor/font/BitmapFont.h"
#include "qor/Machine.h"
#include "scenes/DockedScene.h"
#include "src/support/PromptWorld.h"

using definitions::world::DockLocationDefinition;
using panels::DockedInfoPanel;

namespace {

// Checks DockedInfoPanel against a single port record placed where a docked scene looks it up. The
// static calls are tested first, on the record alone: whether the page is offered, and what text
// it composes. Later tests create the panel and tick once, since the lines are made on the first
// update, then read their layout and colours.
class PortInfo : public ::testing::Test {
protected:
    support::PromptWorld world{scenes::DockedScene::create()};
    std::shared_ptr<DockLocationDefinition> port = std::make_shared<DockLocationDefinition>();
    void SetUp() override {
        world.world->definition = std::make_shared<definitions::world::WorldDefinition>();
        world.world->definition->galaxies = {std::make_shared<definitions::world::GalaxyDefinition>()};
        // The scene's worldNumber picks the entry in this list. Slot 0 is left null so that number
        // 0 stands for a port without a record.
        world.world->definition->galaxies[0]->dockLocations = {nullptr, port};
        static_cast<scenes::DockedScene&>(*world.scene).worldNumber = 1;
        qor::Machine::currentScene = world.scene;
    }
    // currentScene is global and would otherwise outlive the test, still pointing at this world's
    // scene.
    void TearDown() override { qor::Machine::currentScene = nullptr; }
};

}  // namespace

TEST_F(PortInfo, TheTabIsOfferedOnlyAtAPortWithADescription) {
    EXPECT_FALSE(DockedInfoPanel::canDisplayDockInfo());
    port->description = "Dusty.";
    EXPECT_TRUE(DockedInfoPanel::canDisplayDockInfo());
    static_cast<scenes::DockedScene&>(*world.scene).worldNumber = 0;
    EXPECT_FALSE(DockedInfoPanel::canDisplayDockInfo()) << "no record";
    qor::Machine::currentScene = qor::game::Scene::create();
    EXPECT_FALSE(DockedInfoPanel::canDisplayDockInfo()) << "not docked";
}

TEST_F(PortInfo, ThePageLabelsTheEntriesSignsTheQuoteAndSpacesTheBreaks) {
    // Entries count by position: 0 is the state, 1 the population, 3 the quotation. An empty one
    // is left out together with its label and breaks.
    port->info = {"Free", "2,000", "", "Hold fast"};
    port->description = "First.<n>Second.";
    EXPECT_EQ(DockedInfoPanel::pageText(*port),
              "State: Free<n><n>Population: 2,000<n><n>\"Hold fast\"<n><n> - Commander Hardgrove<n><n>"
              "First.<n><n>Second.");
    port->info = {"Free", "", "", ""};
    EXPECT_EQ(DockedInfoPanel::pageText(*port), "State: Free<n><n>First.<n><n>Second.") << "no quote, no signature";
}

TEST_F(PortInfo, ThePageIsBuiltOnTheFirstUpdateAndScrollsToItsLastLine) {
    port->name = "Harbour";
    // A list with only the first entry must be accepted too.
    port->info = {"Free"};
    port->description = "Dusty.";
    const auto panel = DockedInfoPanel::create();
    EXPECT_EQ(panel->typeName, "Port Info");
    EXPECT_TRUE(panel->allLines.empty());
    world.tick();
    const int lines = static_cast<int>(panel->allLines.size());
    EXPECT_GT(lines, 0);
    // Two spare lines are added at 16 each, then 48 more: 10 lines would give 12 * 16 + 48 = 240.
    EXPECT_EQ(panel->scrollingExtent, (lines + 2) * 16 + 48);
    EXPECT_DOUBLE_EQ(panel->allLines[0]->position->x, 165);
}

TEST_F(PortInfo, OnlyTheQuotationAndItsSignatureAreGreen) {
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    qor::font::BitmapFont::init();  // the lines are written, so their colours can be read back
    const auto colourOf = [](const qor::game::Entity& e) { return e.vars->get("oldColor").toString(); };
    // Colours are kept as the text of a signed int, so the expected value takes the same cast and
    // reads -5570646.
    const std::string green = core::intToText(static_cast<int>(0xFFAAFFAAu));
    port->name = "Harbour";
    port->description = "Dusty.<n>Windy.";
    struct Case {
        std::string quote;
        std::size_t greenLines;  // from line 6 on
    } cases[] = {{"Hold fast", 3}, {"", 0}};
    for (const auto& c : cases) {
        port->info = {"Free", "2,000", "Harbour", c.quote};
        const auto panel = DockedInfoPanel::create();
        world.tick();
        // Asks for at least one line beyond the green ones, so that the loop also reaches the
        // plain description.
        ASSERT_GT(panel->allLines.size(), 6 + c.greenLines) << c.quote;
        for (std::size_t k = 6; k < panel->allLines.size(); ++k)
            if (panel->allLines[k]->vars->exists("oldText")) {  // a blank line is not written at all
                EXPECT_EQ(colourOf(*panel->allLines[k]) == green, k < 6 + c.greenLines) << "line " << k << " " << c.quote;
            }
        panel->remove(false);
    }
    // Undoes setDataDir, which is set for the whole program and not just for this test.
    platform::Files::reset();
}
