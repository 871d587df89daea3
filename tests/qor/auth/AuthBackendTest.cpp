// The account service client against a fake service on loopback: the checks made before
// sending, the replies of login, creation and the guest account, escaped path segments, and
// a reply read by the request it belongs to.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Lib.h"
#include "platform/URLLoader.h"
#include "qor/Config.h"
#include "qor/auth/AuthBackend.h"
#include "qor/auth/AuthBackendQuenfield.h"
#include "qor/tools/SafeRequest.h"
#include "support/HeadlessPlatform.h"
#include "support/HttpServer.h"

using qor::auth::AuthBackend;
using qor::auth::AuthBackendQuenfield;

namespace {

// Each test gets its own loopback server, and the backend under test is pointed at it through the
// configuration. The strings a test puts in reply and loginReply are the whole service: nothing is
// computed from the path except whether it is a login. The usual order in a test is to set the
// reply, call the backend, wait() for the answer, then read the backend's fields.
class Accounts : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler runs on the server's thread while the test body runs on its own, so the path
        // is recorded under the mutex that sent() also takes.
        server.handle([this](const support::HttpServer::Request& r) {
            std::lock_guard<std::mutex> lock(mutex);
            paths.push_back(r.path);
            // rfind with position 0 can match only at the start, which makes it a prefix test. A
            // login such as /accounts/loginsilent/ann/pw/ gets loginReply if one is set; with
            // loginReply empty, logins fall back to reply like other requests.
            const bool login = r.path.rfind(AuthBackendQuenfield::LOGIN_PATH, 0) == 0;
            return support::HttpServer::Reply{200, login && !loginReply.empty() ? loginReply : reply};
        });
        qor::Config::serverUrl = server.url("");
        backend = std::dynamic_pointer_cast<AuthBackendQuenfield>(AuthBackend::getSingleton());
    }
    void TearDown() override { qor::Config::reset(); }
    // Replies reach the backend only while this thread pumps, so sleeping alone would never finish
    // a request. The ten second limit turns a lost reply into a failed expectation instead of a
    // hung run.
    static void pumpUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            platform::URLLoader::waitForActivity(20);
            platform::Lib::pump();
        }
    }
    // pumpUntil returns silently on timeout, so the check afterwards is what reports a request
    // that never ended.
    void wait() {
        pumpUntil([this] { return !backend->busy(); });
        EXPECT_FALSE(backend->busy());
    }
    // Returns a copy, because the server thread may append to the list once the lock is released.
    std::vector<std::string> sent() {
        std::lock_guard<std::mutex> lock(mutex);
        return paths;
    }

    support::HeadlessPlatform platform;
    std::mutex mutex;
    std::vector<std::string> paths;
    std::string reply;
    std::string loginReply;  // when set, the answer to logins only
    support::HttpServer server;  // after what its thread uses, so it stops first
    std::shared_ptr<AuthBackendQuenfield> backend;
};

// The cases share one backend and run in order. The third has an empty password too, yet expects
// the mismatch error, so the two passwords are compared before emptiness is tested; only the equal
// pair "" and "" gets as far as the empty check.
TEST_F(Accounts, ChecksBeforeSendingSendNothing) {
    const struct {
        const char* what;
        std::function<void(AuthBackend&)> call;
        const char* error;
    } cases[] = {
        {"no user", [](AuthBackend& b) { b.login("", "", true); }, "Error: Enter a user name!"},
        {"no password", [](AuthBackend& b) { b.login("ann", "", true); }, "Error: Enter a password!"},
        {"passwords differ", [](AuthBackend& b) { b.createAccount("ann", "", "x", "", ""); }, "Error: Passwords do not match!"},
        {"empty password", [](AuthBackend& b) { b.createAccount("ann", "", "", "", ""); }, "Error: Enter a password!"},
    };
    for (const auto& c : cases) {
        c.call(*backend);
        EXPECT_EQ(backend->error, c.error) << c.what;
        EXPECT_FALSE(backend->busy()) << c.what;
    }
    EXPECT_TRUE(sent().empty());
    // The name is kept although a check refused the call and no request went out.
    EXPECT_EQ(backend->loginUsernameAttempt, "ann");
}

TEST_F(Accounts, ALoginReplyGivesTheKeysOrTheError) {
    reply = "pub123,priv456";
    backend->login("ann", "secret", false);
    EXPECT_TRUE(backend->busy());
    wait();
    EXPECT_TRUE(backend->ready());
    EXPECT_EQ(backend->publicKey, "pub123");
    EXPECT_EQ(backend->privateKey, "priv456");
    EXPECT_EQ(backend->loggedInUsername, "ann");
    EXPECT_EQ(sent().back(), "/accounts/loginsilent/ann/secret/");

    // The same backend has just logged in, so this also shows that a refused login takes ready()
    // back. The word Error counts in the middle of the reply, not just at its start, and the whole
    // reply becomes the error text.
    reply = "bad Error here";
    backend->login("ann", "wrong", false);
    wait();
    EXPECT_FALSE(backend->ready());
    EXPECT_EQ(backend->error, "bad Error here");
}

// Unescaped, the slash in a/b would split the name into two path segments and shift the password
// along. It must travel as %2F, and the space in the password as %20.
TEST_F(Accounts, NamesWithASlashStayInTheirSegment) {
    reply = "a,b";
    backend->login("a/b", "p w", true);
    wait();
    EXPECT_EQ(sent().back(), "/accounts/loginsilent/a%2Fb/p%20w/");
}

TEST_F(Accounts, CreationTakesTheNewKeysAndAnyErrorIsAFailure) {
    int created = 0;
    backend->createAccountSuccessful = [&] { ++created; };
    reply = "created: k1,k2";
    backend->createAccount("bo", "pw", "pw", "mail", "x");
    wait();
    EXPECT_EQ(sent().back(), "/accounts/createsilent/bo/pw/mail/x/");
    EXPECT_EQ(backend->publicKey, "k1");
    EXPECT_EQ(backend->privateKey, "k2");
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(backend->ready()) << "creating does not log in";

    // The two failures differ only in the colon after Error. Both must be recognised, and the
    // counter staying at 1 shows that the success callback did not run again.
    for (const char* failure : {"Error: name taken", "Error name taken"}) {
        reply = failure;
        backend->createAccount("bo", "pw", "pw", "", "");
        wait();
        EXPECT_EQ(backend->error, failure);
        EXPECT_EQ(created, 1) << failure;
    }
}

TEST_F(Accounts, TheGuestAccountIsReadyOnOkOrANewPairAndMarksGuestAlways) {
    const struct {
        const char* reply;
        bool ready;
        const char* publicKey;
    } cases[] = {{"maintenance", false, ""}, {"OK", true, ""}, {"created: g1,g2", true, "g1"}};
    for (const auto& c : cases) {
        // Keys, readiness and the guest mark live in the singleton, so each case needs a new one.
        // The fixture's pointer must be fetched again after the reset, or it would go on holding
        // the old instance.
        AuthBackend::reset();
        backend = std::dynamic_pointer_cast<AuthBackendQuenfield>(AuthBackend::getSingleton());
        reply = c.reply;
        backend->useGuestAccount();
        wait();
        EXPECT_EQ(backend->ready(), c.ready) << c.reply;
        EXPECT_TRUE(backend->guest) << c.reply;
        EXPECT_EQ(backend->publicKey, c.publicKey) << c.reply;
    }
    EXPECT_EQ(sent().back(), "/accounts/readyanon/") << "the store keeps no guest keys";
    EXPECT_TRUE(backend->firstRun());
}

TEST_F(Accounts, AFailedRequestChangesNothingAndEndsBusy) {
    // The address is replaced after SetUp has obtained the backend, so the test relies on
    // serverUrl being read when the request is made. No reply arrives at all, which leaves error
    // empty rather than filled with a message.
    qor::Config::serverUrl = "http://127.0.0.1:" + std::to_string(support::HttpServer::closedPort());
    backend->login("ann", "pw", false);
    wait();
    EXPECT_FALSE(backend->ready());
    EXPECT_EQ(backend->error, "");
}

TEST_F(Accounts, EachReplyIsReadByTheRequestItAnswers) {
    loginReply = "first,pair";
    reply = "OK";
    backend->login("ann", "pw", false);
    // Starting the guest request puts a new request in backend->sr while the login is still under
    // way. Keeping the first one here lets the test wait for both, whichever ends first.
    const auto first = backend->sr;
    backend->useGuestAccount();
    wait();
    pumpUntil([&] { return first->finished || first->failed; });
    EXPECT_EQ(backend->loggedInUsername, "ann") << "the login handled its own reply";
    EXPECT_EQ(backend->privateKey, "pair");
    EXPECT_TRUE(backend->guest);
    EXPECT_TRUE(backend->ready());
}

}  // namespace
