/*
 * Checks the static configuration: its default values, access to it by field name, the rescaling
 * of an entity for a wider window and the optional heartbeat hook. The settings are shared by the
 * whole process, so each test begins and ends with a reset to keep its changes from reaching the
 * next.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/Object.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/game/Entity.h"

using qor::Config;

namespace {

TEST(Config, DefaultsAndTheirDerivations) {
    Config::reset();
    EXPECT_EQ(Config::windowWidth, Config::gameWindowWidth);
    EXPECT_EQ(Config::editorWindowHeight, 600);
    EXPECT_EQ(Config::devicePixelWidth, 0);
    EXPECT_EQ(Config::deviceGameWidthRatio, 1);
    EXPECT_EQ(Config::zOrder.size(), 34u);
    EXPECT_EQ(Config::zOrder[23], "guiCS1");
    EXPECT_EQ(Config::zOrder[33], "Loading");
    // The top bit is set, which puts the constant beyond a signed 32-bit int, so both sides are
    // compared as unsigned.
    EXPECT_EQ(static_cast<std::uint32_t>(Config::defaultTextColor), 0xffbf988du);
    auto config = core::Registry::make("init.Config");
    ASSERT_TRUE(config);
    // Setting the field on an instance changes the static member, as the next check reads it from
    // the class.
    core::setField(*config, "windowWidth", core::Dynamic(800));
    EXPECT_EQ(Config::windowWidth, 800);
    EXPECT_EQ(core::getField(*config, "shortName").toString(), "vellumar");
    Config::reset();
    EXPECT_EQ(Config::windowWidth, 960);
}

TEST(Config, WidescreenTransformRescalesFromEightHundredUnits) {
    Config::reset();
    qor::Machine::reset();
    auto e = qor::game::Entity::create();  // no scene: a lone entity
    // With a width of 960 the factor is 960 / 800 = 1.2, so x goes from 100 to 120. The y of 60
    // shows that the vertical position is shifted as well as scaled.
    e->position->setValues(100, 100);
    Config::widescreenTransform(*e);
    EXPECT_DOUBLE_EQ(e->scaleX, 1.2);
    EXPECT_DOUBLE_EQ(e->scaleY, 1.2);
    EXPECT_DOUBLE_EQ(e->position->x, 120);
    EXPECT_DOUBLE_EQ(e->position->y, 60);
    // At 800 units the factor is 1, and the transform must leave position and scale alone.
    Config::gameWindowWidth = 800;
    auto same = qor::game::Entity::create();
    same->position->setValues(100, 100);
    Config::widescreenTransform(*same);
    EXPECT_EQ(same->position->x, 100);
    EXPECT_EQ(same->scaleY, 1);
    Config::reset();
}

TEST(Config, TheHeartbeatRunsOnlyWhatTheGameRegistered) {
    Config::reset();
    Config::doLoggingHeartbeat();  // nothing registered: nothing happens
    int beats = 0;
    Config::loggingHeartbeatHook = [&] { ++beats; };
    Config::doLoggingHeartbeat();
    EXPECT_EQ(beats, 1);
    // The hook refers to a local counter, so it must be gone before this test returns.
    Config::reset();
    Config::doLoggingHeartbeat();
    EXPECT_EQ(beats, 1) << "reset forgets the hook";
}

}  // namespace
