#pragma once
// A fake of the game-data service the level editor keeps its packs on, served on the
// loopback HttpServer. It makes key pairs ("pub1,priv1", "pub2,priv2", ...), records who
// owns each item, stores the fields posted for it, and answers the list and fetch requests
// in the service's reply forms. It knows the users whose login keys it is given, keeps a
// log of every request, and can answer chosen requests with a server error.

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/HttpServer.h"

namespace support {

class GameDataService {
public:
    struct Item {
        std::string type, publicKey, privateKey, owner;
        std::map<std::string, std::string> fields;
    };

    GameDataService();

    // The service address: scheme, host and port.
    std::string url() const;
    void addUser(const std::string& name, const std::string& loginKey);
    // Requests whose path begins with the text are answered with a server error.
    void failRequests(const std::string& pathStart);
    // Fetch replies: lines ended by CR LF, and the "name" line before the "data" line.
    void answerWithCrLf(bool on);
    void answerNameFirst(bool on);
    // Store requests get this reply and store nothing (a reply that does not say "ok").
    void answerStoresWith(const HttpServer::Reply& reply);
    // An item stored from outside, as the service would hold it.
    void store(const Item& item);

    // "METHOD path" of every request so far, in order.
    std::vector<std::string> requests() const;
    bool has(const std::string& publicKey) const;
    Item item(const std::string& publicKey) const;

    // The fields of a form-encoded body.
    static std::map<std::string, std::string> formFields(const std::string& body);

private:
    HttpServer::Reply answer(const HttpServer::Request& request);
    HttpServer::Reply create(const std::vector<std::string>& parts);
    HttpServer::Reply chown(const std::vector<std::string>& parts);
    HttpServer::Reply set(const std::vector<std::string>& parts, const std::string& body);
    HttpServer::Reply ownedBy(const std::vector<std::string>& parts) const;
    HttpServer::Reply get(const std::vector<std::string>& parts) const;
    bool keysMatch(const std::string& publicKey, const std::string& privateKey) const;

    mutable std::mutex mutex_;
    std::map<std::string, Item> items_;
    std::map<std::string, std::string> users_;  // login key -> name
    std::set<std::string> failing_;
    std::vector<std::string> log_;
    int made_ = 0;
    bool crlf_ = false;
    bool nameFirst_ = false;
    std::optional<HttpServer::Reply> storeReply_;
    HttpServer server_;  // last: it stops before the state it reads goes
};

}  // namespace support
