/*
 * Serves HTTP on a loopback port from one background thread. The constructor binds, listens and
 * starts serve(), which takes one connection at a time: it reads the request, picks the answer by
 * its path, sends it and closes the socket. Since a single thread does all this, a slow handler or
 * an endless reply holds up the clients after it. The destructor stops the thread first and closes
 * the listener afterwards.
 */
#include "support/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace support {

namespace {

int bindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so test programs running side by side do not
    // collide; getsockname below reads back which one it was.
    addr.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        throw std::runtime_error("bind failed");
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

bool readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
}

void sendAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // MSG_NOSIGNAL makes a client that has hung up show as an error here; without it SIGPIPE
        // would end the test program.
        ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// A reply with no length that goes on until the client stops reading (or 64 MB, so that
// a client that never stops cannot keep the test running).
void sendEndless(int fd) {
    sendAll(fd, "HTTP/1.0 200 OK\r\nConnection: close\r\n\r\n");
    const std::string chunk(16 * 1024, 'x');
    for (std::size_t sent = 0; sent < (64u << 20); sent += chunk.size()) {
        if (send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) return;
    }
}

}  // namespace

HttpServer::HttpServer() {
    listener_ = bindLoopback(port_);
    listen(listener_, 16);
    // Started last, so the thread finds the listener already open and listening.
    thread_ = std::thread([this] { serve(); });
}

HttpServer::~HttpServer() {
    stop_ = true;
    // serve() polls the listener, so it must have ended before the descriptor is closed. When idle
    // it sees stop_ within about 20 ms.
    thread_.join();
    close(listener_);
}

std::string HttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int HttpServer::closedPort() {
    int port = 0;
    close(bindLoopback(port));
    return port;
}

void HttpServer::serve() {
    std::vector<int> held;  // "/hang" connections, closed when the server stops
    while (!stop_) {
        if (!readable(listener_, 20)) continue;
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        std::string request;
        char buffer[4096];
        // Reads the head, then as much body as Content-Length says.
        while (readable(client, 1000)) {
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
            auto headEnd = request.find("\r\n\r\n");
            if (headEnd == std::string::npos) continue;
            std::size_t length = 0;
            auto cl = request.find("Content-Length: ");
            // 16 is the length of "Content-Length: ". A match after headEnd lies in the body and
            // does not count; without the header the body length stays 0.
            if (cl != std::string::npos && cl < headEnd) length = std::stoul(request.substr(cl + 16));
            if (request.size() >= headEnd + 4 + length) break;
        }
        // The path lies between the first two spaces: "GET /a HTTP/1.0" gives first 3 and second
        // 6, so substr(4, 2) is "/a".
        auto first = request.find(' '), second = request.find(' ', first + 1);
        std::string path = first == std::string::npos ? "" : request.substr(first + 1, second - first - 1);
        if (path == "/hang") {
            held.push_back(client);
            continue;
        }
        if (path == "/endless") {
            sendEndless(client);
            close(client);
            continue;
        }
        std::string status = "200 OK", body;
        const auto bodyAt = request.find("\r\n\r\n");
        const std::string payload = bodyAt == std::string::npos ? "" : request.substr(bodyAt + 4);
        // The order sets precedence: "/echo" wins over a route of that path, and a route wins over
        // the handler.
        if (path == "/echo") {
            body = payload;
        } else if (routes_.count(path)) {
            body = routes_.at(path);
        } else if (handler_) {
            const std::string method = request.substr(0, first == std::string::npos ? 0 : first);
            const Reply reply = handler_(Request{method, path, payload});
            body = reply.body;
            status = std::to_string(reply.status) + (reply.status < 400 ? " OK" : " Failed");
        } else {
            status = "404 Not Found", body = "missing";
        }
        sendAll(client, "HTTP/1.0 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body);
        close(client);
    }
    for (int fd : held) close(fd);
}

}  // namespace support
