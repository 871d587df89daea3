// The version check against a server on loopback: newer, equal and older replies, a line
// break kept in the notice, words, a failure, the menu left first, and Download.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "menu/UpdateDisplay.h"
#include "platform/Lib.h"
#include "platform/URLLoader.h"
#include "qor/Config.h"
#include "qor/tools/Net.h"
#include "qor/tools/SafeRequest.h"
#include "src/menu/MenuWorld.h"
#include "support/HttpServer.h"

namespace menu_test {
namespace {

using menu::UpdateDisplay;

class VersionCheck : public MenuWorld {
protected:
    void TearDown() override {
        qor::tools::Net::setOpener(nullptr);
        MenuWorld::TearDown();
    }
    // The menu's notice once its request has ended.
    std::shared_ptr<UpdateDisplay> check(const std::string& serverUrl) {
        qor::Config::serverUrl = serverUrl;
        open(2);
        auto notice = find<UpdateDisplay>();
        awaitReply(*notice);
        return notice;
    }
    static void awaitReply(const UpdateDisplay& notice) {
        pumpUntil([&] { return notice.sq && (notice.sq->finished || notice.sq->failed); });
    }
    static void pumpUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            platform::URLLoader::waitForActivity(20);
            platform::Lib::pump();
        }
    }
    static std::string textOf(const qor::game::Entity& e) {
        return e.vars->exists("oldText") ? e.vars->get("oldText").toString() : std::string();
    }
};

TEST_F(VersionCheck, OnlyANewerNumberShowsTheNoticeWithTheReplyAsSent) {
    const struct {
        const char* reply;
        bool shown;
    } cases[] = {{"1.05", true}, {"1.05\n", true}, {"1.1", true}, {"1.04", false},
                 {"1.03", false}, {"newer soon", false}, {"", false}, {"  2", true}};
    // The first reply goes to the notice the menu made; each other one to a new notice in the
    // same menu, made as the menu makes its own, so that the table opens one menu.
    for (const auto& c : cases) {
        support::HttpServer server;
        server.route(UpdateDisplay::PATH, c.reply);
        std::shared_ptr<UpdateDisplay> notice;
        if (!menu) {
            notice = check(server.url(""));
        } else {
            qor::Config::serverUrl = server.url("");
            notice = UpdateDisplay::create();
            tick();  // its request starts when the menu's tick first reaches it
            awaitReply(*notice);
        }
        ASSERT_TRUE(notice->sq->finished) << c.reply;
        EXPECT_EQ(notice->b != nullptr, c.shown) << c.reply;
        if (c.shown) {
            EXPECT_EQ(textOf(*notice), std::string("Update available: ") + c.reply);
            EXPECT_DOUBLE_EQ(notice->b->childOffsetY, 40);
        }
        notice->remove();
    }
}

TEST_F(VersionCheck, AFailedRequestShowsNothing) {
    const auto notice = check("http://127.0.0.1:" + std::to_string(support::HttpServer::closedPort()));
    EXPECT_TRUE(notice->sq->failed);
    EXPECT_FALSE(notice->b);
}

TEST_F(VersionCheck, AReplyAfterTheMenuWasLeftShowsNothing) {
    support::HttpServer server;
    server.route(UpdateDisplay::PATH, "9.99");
    qor::Config::serverUrl = server.url("");
    open(2);
    auto notice = find<UpdateDisplay>();
    qor::Machine::currentlyUpdatingScene = qor::game::Scene::create();
    pumpUntil([&] { return notice->sq->finished || notice->sq->failed; });
    EXPECT_TRUE(notice->sq->finished);
    EXPECT_FALSE(notice->b);
}

TEST_F(VersionCheck, EachClickOnDownloadOpensThePage) {
    std::vector<std::string> opened;
    qor::tools::Net::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    support::HttpServer server;
    server.route(UpdateDisplay::PATH, "1.05");
    const auto notice = check(server.url(""));
    ASSERT_TRUE(notice->b);
    tick(40);
    click(*notice->b);
    tick(10);
    click(*notice->b);
    EXPECT_EQ(opened, (std::vector<std::string>{qor::Config::updateUrl, qor::Config::updateUrl}));
}

TEST(VersionNumber, TheLeadingDecimalNumberIsRead) {
    EXPECT_DOUBLE_EQ(UpdateDisplay::leadingNumber("1.04"), 1.04);
    EXPECT_DOUBLE_EQ(UpdateDisplay::leadingNumber(" 1.05\n"), 1.05);
    EXPECT_DOUBLE_EQ(UpdateDisplay::leadingNumber("2.5beta"), 2.5);
    EXPECT_TRUE(std::isnan(UpdateDisplay::leadingNumber("version 2")));
    EXPECT_TRUE(std::isnan(UpdateDisplay::leadingNumber("")));
    EXPECT_TRUE(std::isnan(UpdateDisplay::leadingNumber(".")));
}

}  // namespace
}  // namespace menu_test
