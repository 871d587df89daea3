// Notices: the OK and other buttons built from the subclass's wording, one handler run per
// notice, and the take-off a notice can trigger at a port.

#include <gtest/gtest.h>

#include <memory>

#include "dialog/DialogPromptOption.h"
#include "dialog/DialogPromptStage.h"
#include "dialog/DialogPromptStageDisplay.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "dialog/Notify.h"
#include "scenes/DockedScene.h"
#include "src/support/PromptWorld.h"

namespace {

// A notice with only a "Go" button that counts its handlers; its title reads a field that
// its creator sets only after construction.
class GoNotice : public dialog::Notify {
public:
    // Keeps a recognisable start value, so a test can tell a title asked for during construct()
    // from one asked for later.
    std::string place = "unset";
    int okHits = 0;
    int otherHits = 0;
    std::string getTitle() override { return "To " + place; }
    std::string text() override { return "Leave for " + place + "?"; }
    // An empty name means that the button is not built at all, so ok stays null for this notice.
    std::string okName() override { return ""; }
    std::string otherName() override { return "Go"; }
    void _okHit() override { ++okHits; }
    void _otherHit() override { ++otherHits; }
};

}  // namespace

TEST(Notices, APlainNoticeHasOneOkButtonAndClosesOnceWithoutEffect) {
    support::PromptWorld world;
    const auto notice = dialog::Notify::create();
    EXPECT_EQ(notice->title, "");
    // Gives the notice time to build its buttons, which are used directly below.
    world.tick(40);
    ASSERT_TRUE(notice->ok);
    EXPECT_FALSE(notice->other);
    EXPECT_EQ(notice->current->options.size(), 1u);
    EXPECT_EQ(notice->ok->optionName(), "ok");
    world.click(*notice->ok);
    world.tick();
    EXPECT_TRUE(notice->removing);
    EXPECT_EQ(world.scene->guiLayerNumber, 0);
    // Further ticks after closing would take the layer count below 0 if the notice gave its layer
    // back a second time.
    world.tick(2);
    EXPECT_EQ(world.scene->guiLayerNumber, 0) << "closed once";
}

TEST(Notices, OnlyTheOtherButtonRunsItsHandlerOnce) {
    support::PromptWorld world;
    auto notice = std::make_shared<GoNotice>();
    notice->construct();
    // Set too late for the title, which construct() has already asked for and which is not asked
    // for again.
    notice->place = "Harbour";
    world.tick(40);
    EXPECT_EQ(notice->title, "To unset") << "asked while being made";
    EXPECT_FALSE(notice->ok);
    ASSERT_TRUE(notice->other);
    EXPECT_EQ(notice->current->talk.size(), 1u);
    EXPECT_EQ(notice->current->options[0]->name, "Go");
    world.click(*notice->other);
    // Two ticks more than the click needs, so that a handler run again on a later tick would show
    // in the count.
    world.tick(3);
    EXPECT_EQ(notice->otherHits, 1);
    EXPECT_EQ(notice->okHits, 0);
}

// The click must neither reach the handler nor close the notice.
TEST(Notices, ADisabledButtonRunsNoHandler) {
    support::PromptWorld world;
    auto notice = std::make_shared<GoNotice>();
    notice->construct();
    world.tick(40);
    notice->other->disableOption();
    world.click(*notice->other);
    world.tick(2);
    EXPECT_EQ(notice->otherHits, 0);
    EXPECT_FALSE(notice->removing);
}

TEST(Notices, ClosingAFlyOffNoticeAtAPortStartsTheTakeOff) {
    support::PromptWorld world(scenes::DockedScene::create());
    const auto notice = dialog::Notify::create();
    // The flag is read when the notice closes, so it may be set after creation.
    notice->shipFlyOff = true;
    world.tick();
    notice->remove();
    // The second call is deliberate: closing again must leave flyingOff at 1.
    notice->remove();
    // The unchecked cast holds because the world was built on a DockedScene.
    EXPECT_EQ(std::static_pointer_cast<scenes::DockedScene>(world.scene)->flyingOff, 1);
}
