#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for tests of code that fetches from the network.
// It answers each path from a table (404 for anything else), echoes the body of a POST
// to "/echo", never answers "/hang" (for time-outs) and answers "/endless" with a reply that
// has no length and does not end (for size limits). A handler, when set, answers
// every other request itself (a fake service); it runs on the server's thread.

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace support {

class HttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
    };
    using Handler = std::function<Reply(const Request&)>;

    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    void route(const std::string& path, const std::string& body) { routes_[path] = body; }  // before requests
    void handle(Handler handler) { handler_ = std::move(handler); }                         // before requests
    std::string url(const std::string& path) const;
    int port() const { return port_; }

    // A loopback port on which nothing listens: connecting to it is refused.
    static int closedPort();

private:
    void serve();
    void answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::map<std::string, std::string> routes_;
    Handler handler_;
    std::thread thread_;
};

}  // namespace support
