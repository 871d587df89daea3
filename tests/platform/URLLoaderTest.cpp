/*
 * Runs URLLoader against a local HTTP server, a data folder and addresses that cannot work, and
 * checks the events raised, the bytes kept and the size limit. load() begins a transfer, but its
 * outcome reaches the listeners when Lib::pump() runs, so the tests wait and pump in turns until a
 * complete or ioError event comes. fetch() wraps that loop and returns the events as text, while
 * the loader it hands back still holds the reply.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Lib.h"
#include "platform/URLLoader.h"
#include "support/HttpServer.h"

using platform::Event;
using platform::Lib;
using platform::URLLoader;
using platform::URLRequest;

namespace {

class URLLoaderTest : public ::testing::Test {
protected:
    void TearDown() override {
        Lib::reset();
        platform::Files::reset();
    }

    // Loads and pumps until an outcome arrives; the log holds "type status" lines.
    std::vector<std::string> fetch(const URLRequest& request, std::shared_ptr<URLLoader>& loader,
                                   std::size_t maxReplyBytes = URLLoader::DEFAULT_MAX_REPLY_BYTES) {
        std::vector<std::string> log;
        loader = URLLoader::create();
        loader->maxReplyBytes = maxReplyBytes;
        for (const char* type : {Event::HTTP_STATUS, Event::COMPLETE, Event::IO_ERROR})
            loader->addEventListener(type, [&log](const Event& e) {
                // Text is added only when there is some, so a finished load gives exactly
                // "complete 0", while a 404 gives "httpStatus 404" and then an ioError line.
                log.push_back(e.type + " " + std::to_string(e.status) + (e.text.empty() ? "" : " " + e.text));
            });
        loader->load(request);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Only the head of the last entry counts, because a text may follow it. An httpStatus line
        // alone does not end the wait, as the body or the error is still to come.
        auto done = [&] {
            return !log.empty() && (log.back().rfind("complete", 0) == 0 || log.back().rfind("ioError", 0) == 0);
        };
        // Ten seconds bound the loop: a transfer without an outcome returns a log that fails the
        // caller's checks rather than hanging the run.
        while (!done() && std::chrono::steady_clock::now() < limit) {
            URLLoader::waitForActivity(50);
            Lib::pump();
        }
        return log;
    }

    support::HttpServer server;
};

bool starts(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

}  // namespace

TEST_F(URLLoaderTest, ReplyArrivesAsCompleteWithTheText) {
    server.route("/gameversion/vellumar/", "1.2.3");
    std::shared_ptr<URLLoader> loader;
    auto log = fetch(URLRequest(server.url("/gameversion/vellumar/")), loader);
    EXPECT_EQ(log, (std::vector<std::string>{"httpStatus 200", "complete 0"}));
    EXPECT_EQ(loader->data, "1.2.3");
    EXPECT_FALSE(loader->loading());

    // The posted body comes back as the reply, 17 characters here, and data and bytes() must agree
    // on its length. fetch() puts a new loader in place of the first.
    URLRequest post(server.url("/echo"));
    post.method = "POST";
    post.data = "name=level&data=x";
    fetch(post, loader);
    EXPECT_EQ(loader->data, "name=level&data=x");
    EXPECT_EQ(loader->bytes()->length(), post.data.size());
}

TEST_F(URLLoaderTest, TheByteCountsFollowTheTransferUpToTheWholeReply) {
    // 3 MiB stays below the default limit of 8 MiB, so the size check cannot end this transfer.
    const std::string body(3 * 1024 * 1024, 'x');
    server.route("/big", body);
    auto loader = URLLoader::create();
    EXPECT_EQ(loader->bytesLoaded, 0);
    EXPECT_EQ(loader->bytesTotal, 0);
    bool done = false;
    loader->addEventListener(Event::COMPLETE, [&done](const Event&) { done = true; });
    loader->load(URLRequest(server.url("/big")));
    double last = 0;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < limit) {
        URLLoader::waitForActivity(20);
        Lib::pump();
        EXPECT_GE(loader->bytesLoaded, last);
        EXPECT_LE(loader->bytesLoaded, static_cast<double>(body.size()));
        // The total is 0 until the size is known and the full size from then on, with no partial
        // figure in between.
        EXPECT_TRUE(loader->bytesTotal == 0 || loader->bytesTotal == static_cast<double>(body.size()));
        last = loader->bytesLoaded;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(loader->bytesLoaded, static_cast<double>(body.size()));
    EXPECT_EQ(loader->bytesTotal, static_cast<double>(body.size()));

    platform::Files::setDataDir(::testing::TempDir());
    // Checked without a pump in between: load() itself clears the 3 MiB total of the last
    // transfer, before the missing file is reported.
    loader->load(URLRequest("no-such-file.txt"));
    EXPECT_EQ(loader->bytesTotal, 0) << "a new transfer starts from nothing";
}

TEST_F(URLLoaderTest, FailuresArriveAsErrorEvents) {
    URLLoader::setTimeoutMs(300);
    struct Case {
        const char* what;
        std::string url;
        std::string first;
    } cases[] = {
        {"not found", server.url("/nothing"), "httpStatus 404"},
        {"refused", "http://127.0.0.1:" + std::to_string(support::HttpServer::closedPort()) + "/", "ioError 0"},
        {"time-out", server.url("/hang"), "ioError 0"},
        {"other scheme", "ftp://127.0.0.1/x", "ioError 0"},
        {"missing file", "no-such-file.txt", "ioError 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<URLLoader> loader;
        auto log = fetch(URLRequest(c.url), loader);
        ASSERT_FALSE(log.empty());
        // A 404 gives two kinds of entry, its status and then the error, so both ends of the log
        // are checked. The other cases must open with ioError: no HTTP status comes before it.
        EXPECT_TRUE(starts(log.front(), c.first)) << log.front();
        EXPECT_TRUE(starts(log.back(), "ioError")) << log.back();
        EXPECT_TRUE(loader->data.empty());
    }
}

// The limit is inclusive: with 1000 allowed, a body of 1000 bytes completes and one of 1001 is
// refused. A refusal leaves data empty rather than cut off at the limit.
TEST_F(URLLoaderTest, AReplyBeyondTheLimitIsRefusedWhetherAnnouncedOrNot) {
    server.route("/limit", std::string(1000, 'a'));
    server.route("/over", std::string(1001, 'a'));
    struct Case {
        const char* path;
        const char* outcome;
    } cases[] = {{"/limit", "complete"}, {"/over", "ioError"}, {"/endless", "ioError"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::shared_ptr<URLLoader> loader;
        const auto log = fetch(URLRequest(server.url(c.path)), loader, 1000);
        ASSERT_FALSE(log.empty());
        EXPECT_TRUE(starts(log.back(), c.outcome)) << log.back();
        if (starts(log.back(), "ioError")) {
            EXPECT_NE(log.back().find("reply too large"), std::string::npos) << log.back();
            EXPECT_TRUE(loader->data.empty());
        } else {
            EXPECT_EQ(loader->takeData(), std::string(1000, 'a'));
            EXPECT_TRUE(loader->data.empty()) << "handed over, not copied";
        }
    }
    EXPECT_EQ(URLLoader::create()->maxReplyBytes, 8u << 20) << "a few megabytes by default";
}

TEST_F(URLLoaderTest, FileNamesAreReadAndEventsWaitForThePump) {
    platform::Files::setDataDir(VELLUMAR_FIXTURES);
    auto loader = URLLoader::create();
    bool complete = false;
    loader->addEventListener(Event::COMPLETE, [&](const Event&) { complete = true; });
    loader->dataFormat = URLLoader::DataFormat::BINARY;
    loader->load(URLRequest("sounds/tone.ogg"));
    // load() must return before the event is raised, even for a local file; a single pump then
    // delivers it.
    EXPECT_FALSE(complete);
    Lib::pump();
    EXPECT_TRUE(complete);
    EXPECT_EQ(loader->data.substr(0, 4), "OggS");

    // A loader dropped while its transfer runs takes the transfer with it, quietly.
    auto dropped = URLLoader::create();
    dropped->load(URLRequest(server.url("/hang")));
    dropped->close();
    Lib::pump();
}
