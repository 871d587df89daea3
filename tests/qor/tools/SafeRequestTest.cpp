/*
 * Runs SafeRequest and Net against a small local HTTP server. Requests make progress only while
 * the test pumps the platform, so each test starts one, pumps until a flag or a reply appears, and
 * then checks the result. Success sets finished and fills data, while failure sets failed and
 * leaves finished false; the callback runs in both cases.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/Lib.h"
#include "platform/URLLoader.h"
#include "qor/tools/Extern.h"
#include "qor/tools/Net.h"
#include "qor/tools/SafeRequest.h"
#include "support/HttpServer.h"

using qor::tools::SafeRequest;

namespace {

// Gives up silently after ten seconds, so callers must check the result themselves. A steady clock
// keeps the limit right if the system time is changed.
void pumpUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < limit) {
        platform::URLLoader::waitForActivity(20);
        platform::Lib::pump();
    }
}

class SafeRequestTest : public ::testing::Test {
protected:
    void TearDown() override { platform::Lib::reset(); }
    support::HttpServer server;
};

}  // namespace

TEST_F(SafeRequestTest, TheTextArrivesThenTheCallback) {
    server.route("/gameversion/vellumar/", "1.05");
    int calls = 0;
    // Declared before the call because the callback reads it by reference. That works since the
    // callback runs during pumping, after the assignment.
    std::shared_ptr<SafeRequest> request;
    request = SafeRequest::create(server.url("/gameversion/vellumar/"), [&] {
        ++calls;
        EXPECT_EQ(request->data, "1.05");
    });
    EXPECT_FALSE(request->finished);
    pumpUntil([&] { return request->finished; });
    EXPECT_TRUE(request->finished);
    EXPECT_FALSE(request->failed);
    EXPECT_EQ(calls, 1);

    auto silent = SafeRequest::create(server.url("/gameversion/vellumar/"));  // no callback
    pumpUntil([&] { return silent->finished; });
    EXPECT_EQ(silent->data, "1.05");
}

TEST_F(SafeRequestTest, AFailedRequestCallsBackEmptyAndUnfinished) {
    // Two kinds of failure: a port where nobody listens, and a server that answers without such a
    // page.
    const std::string addresses[] = {
        "http://127.0.0.1:" + std::to_string(support::HttpServer::closedPort()) + "/x", server.url("/missing")};
    for (const auto& address : addresses) {
        SCOPED_TRACE(address);
        int calls = 0;
        auto request = SafeRequest::create(address, [&] { ++calls; });
        // Waits for the callback, because finished stays false here and waiting for it would use
        // up the full ten seconds.
        pumpUntil([&] { return calls > 0; });
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(request->failed);
        EXPECT_FALSE(request->finished);
        EXPECT_EQ(request->data, "");
    }
}

TEST_F(SafeRequestTest, APostSendsTheFieldsFormEncodedAndHandsOnTheReply) {
    std::string reply, why;
    qor::tools::Net::postURL(server.url("/echo"), {{"name", "Pack one"}, {"data", "eJz-_a=="}, {"metadata", ""}},
                             [&](const std::string& text) { reply = text; }, [&](const std::string& w) { why = w; });
    pumpUntil([&] { return !reply.empty() || !why.empty(); });
    // A space becomes %20 and not a plus sign, = becomes %3D, - and _ stay as they are, and an
    // empty field is still sent with its name.
    EXPECT_EQ(reply, "name=Pack%20one&data=eJz-_a%3D%3D&metadata=");
    EXPECT_EQ(why, "");

    bool called = false;
    qor::tools::Net::postURL(server.url("/missing"), {{"name", "a"}}, [&](const std::string&) { called = true; },
                             [&](const std::string& w) { why = w; });
    // This wait relies on why still being empty after the first post, as checked above.
    pumpUntil([&] { return !why.empty(); });
    EXPECT_FALSE(called);
    EXPECT_NE(why.find("404"), std::string::npos);
}

TEST(NetAndExtern, DoNothingThatReachesOutside) {
    EXPECT_FALSE(qor::tools::Net::openURL("file:///etc/passwd"));
    EXPECT_EQ(qor::tools::Extern::callJavascript("setHelpLink"), "");
    EXPECT_EQ(qor::tools::Extern::callJavascript("setHelpLink", "http://x"), "");
}
