#pragma once
// Fetches the text or bytes at an address. http and https go through libcurl, driven
// from the event pump on the program thread; a plain file name is read as Files reads
// it. Every outcome arrives as events: "httpStatus" (when a server answered), then
// "complete" with the data, or "ioError" with the reason (refused connection, a status of
// 400 or more, time-out, a missing file, a reply larger than the loader takes).

#include <memory>
#include <string>

#include "platform/ByteArray.h"
#include "platform/EventDispatcher.h"
#include "platform/URLRequest.h"

namespace platform {

class URLLoader : public EventDispatcher {
public:
    CORE_CLASS(URLLoader, "platform.URLLoader", EventDispatcher)
    enum class DataFormat { TEXT, BINARY };

    ~URLLoader() override;
    static std::shared_ptr<URLLoader> create(const URLRequest* request = nullptr);

    // The largest reply taken: a server that sends more (or announces more) ends the
    // transfer with "reply too large". Ample for any list, level pack or picture.
    static constexpr std::size_t DEFAULT_MAX_REPLY_BYTES = 8u << 20;
    std::size_t maxReplyBytes = DEFAULT_MAX_REPLY_BYTES;

    DataFormat dataFormat = DataFormat::TEXT;
    std::string data;  // the reply (its bytes, for BINARY too)
    std::shared_ptr<ByteArray> bytes() const;  // a copy of the reply as bytes
    // The reply handed over whole, leaving the loader empty: no copy of it is made.
    std::string takeData();
    // The reply as bytes; the loader lets go of its own text of it.
    std::shared_ptr<ByteArray> takeBytes();
    // The transfer's progress, brought up to date by the event pump: the bytes received so
    // far and the size the server announced (0 until it has, or when it does not). Once the
    // transfer completes both are the size of the reply.
    double bytesLoaded = 0;
    double bytesTotal = 0;

    // Starts the transfer (a transfer still running is dropped first). The loader stays
    // alive while it runs.
    void load(const URLRequest& request);
    void close();  // drops the transfer without an event
    bool loading() const { return easy_ != nullptr; }

    // Transfers give up after this long (default 30 s).
    static void setTimeoutMs(int ms);
    // Advances every transfer and delivers the finished ones' events (the event pump).
    static void pollAll();
    // Waits at most ms for network activity; for callers that have nothing else to do.
    static void waitForActivity(int ms);
    static void reset();  // drops every transfer

private:
    void finish(int curlResult);
    void updateProgress();
    void fail(const std::string& why);

    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* loader);

    void* easy_ = nullptr;        // the curl handle of the running transfer
    void* headers_ = nullptr;     // its header list
    std::string received_;
    bool tooLarge_ = false;       // the transfer was stopped at maxReplyBytes
    std::string url_;
};

}  // namespace platform
