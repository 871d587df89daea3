/*
 * Plays the game data service from memory. The constructor hangs answer() on the HTTP server;
 * answer() logs a request, applies the failures a test asked for and hands the path's segments to
 * the matching action. Items are kept by public key and users by login key, and creating an item
 * gives the key pair that changing its owner or fields then needs. One mutex guards this state
 * between the test and the server's requests; the private actions take no lock and rely on
 * answer() holding it.
 */
#include "support/GameDataService.h"

namespace support {

namespace {

// The path's segments after "/gamedata/": "/gamedata/get/k/0.5" gives get, k, 0.5.
std::vector<std::string> segments(const std::string& path) {
    std::vector<std::string> parts;
    const std::string head = "/gamedata/";
    // A path outside the service gives no segments, which answer() turns into a 404.
    if (path.rfind(head, 0) != 0) return parts;
    std::size_t start = head.size();
    // After a trailing slash start equals the size; the last piece is then empty and dropped, so
    // create/G/T/ gives three parts, as answer() counts them.
    while (start <= path.size()) {
        const auto end = path.find('/', start);
        const auto piece = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) parts.push_back(piece);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after the sign; a % nearer the end is kept as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

HttpServer::Reply refused() { return {403, "refused"}; }

}  // namespace

GameDataService::GameDataService() {
    server_.handle([this](const HttpServer::Request& request) { return answer(request); });
}

std::string GameDataService::url() const { return server_.url(""); }

void GameDataService::addUser(const std::string& name, const std::string& loginKey) {
    std::lock_guard<std::mutex> lock(mutex_);
    // One name may have several login keys, while adding a key again replaces its name.
    users_[loginKey] = name;
}

void GameDataService::failRequests(const std::string& pathStart) {
    std::lock_guard<std::mutex> lock(mutex_);
    failing_.insert(pathStart);
}

void GameDataService::answerWithCrLf(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    crlf_ = on;
}

void GameDataService::answerNameFirst(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    nameFirst_ = on;
}

void GameDataService::answerStoresWith(const HttpServer::Reply& reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    storeReply_ = reply;
}

void GameDataService::store(const Item& item) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces an item of the same public key as a whole, fields and owner included.
    items_[item.publicKey] = item;
}

std::vector<std::string> GameDataService::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return log_;
}

bool GameDataService::has(const std::string& publicKey) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.count(publicKey) > 0;
}

GameDataService::Item GameDataService::item(const std::string& publicKey) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = items_.find(publicKey);
    // An unknown key gives an empty item, so has() is the way to tell it from a stored one.
    return it == items_.end() ? Item{} : it->second;
}

std::map<std::string, std::string> GameDataService::formFields(const std::string& body) {
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    while (start < body.size()) {
        auto end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(start, end - start);
        const auto equals = pair.find('=');
        // Decoding after the split keeps an encoded & or = inside its value: data=a%26b&name=x+y
        // gives data "a&b" and name "x y".
        fields[percentDecoded(pair.substr(0, equals))] =
            equals == std::string::npos ? "" : percentDecoded(pair.substr(equals + 1));
        start = end + 1;
    }
    return fields;
}

HttpServer::Reply GameDataService::answer(const HttpServer::Request& request) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Logged before the failure check, so requests() also lists those answered with 500 or 404.
    log_.push_back(request.method + " " + request.path);
    for (const auto& start : failing_)
        if (request.path.rfind(start, 0) == 0) return {500, "the service failed"};
    const auto parts = segments(request.path);
    if (parts.empty()) return {404, "missing"};
    const std::string& what = parts[0];
    if (what == "create" && parts.size() == 3) return create(parts);
    if (what == "chown" && parts.size() == 4) return chown(parts);
    if (what == "set" && parts.size() == 3 && request.method == "POST") return set(parts, request.body);
    if (what == "ownedby" && parts.size() == 4) return ownedBy(parts);
    if (what == "get" && parts.size() == 3) return get(parts);
    return {404, "missing"};
}

// create/GAME/TYPE/: a new item; the reply is its public and private key.
HttpServer::Reply GameDataService::create(const std::vector<std::string>& parts) {
    // Counting up before use makes the first pair pub1 and priv1. No owner is set here; that is
    // left to chown().
    ++made_;
    Item made;
    made.type = parts[2];
    made.publicKey = "pub" + std::to_string(made_);
    made.privateKey = "priv" + std::to_string(made_);
    items_[made.publicKey] = made;
    return {200, made.publicKey + "," + made.privateKey};
}

bool GameDataService::keysMatch(const std::string& publicKey, const std::string& privateKey) const {
    const auto it = items_.find(publicKey);
    return it != items_.end() && it->second.privateKey == privateKey;
}

// chown/PUBLIC/PRIVATE/LOGINKEY/: the item goes to the user of that login key.
HttpServer::Reply GameDataService::chown(const std::vector<std::string>& parts) {
    const auto user = users_.find(parts[3]);
    // Both checks come before the write, since indexing items_ with an unknown key would add an
    // item.
    if (!keysMatch(parts[1], parts[2]) || user == users_.end()) return refused();
    items_[parts[1]].owner = user->second;
    return {200, "ok"};
}

// set/PUBLIC/PRIVATE/ with the fields posted.
HttpServer::Reply GameDataService::set(const std::vector<std::string>& parts, const std::string& body) {
    if (!keysMatch(parts[1], parts[2])) return refused();
    // The keys are checked first, so a wrong key is refused even when a reply is prepared; with a
    // prepared reply nothing is stored.
    if (storeReply_) return *storeReply_;
    // Fields that are not posted keep their earlier values.
    for (const auto& [name, value] : formFields(body)) items_[parts[1]].fields[name] = value;
    return {200, "ok"};
}

// ownedby/USER/LOGINKEY/R: a line per item of the user, every line ended by a line feed.
HttpServer::Reply GameDataService::ownedBy(const std::vector<std::string>& parts) const {
    const auto user = users_.find(parts[2]);
    // The login key must belong to the very user named in the path; another user's key is refused.
    if (user == users_.end() || user->second != parts[1]) return refused();
    std::string reply;
    for (const auto& [key, stored] : items_) {
        if (stored.owner != parts[1]) continue;
        const auto name = stored.fields.find("name");
        reply += "datatype=" + stored.type + ",name=" + (name == stored.fields.end() ? "" : name->second) +
                 ",public=" + stored.publicKey + ",private=" + stored.privateKey + "\n";
    }
    return {200, reply};
}

// get/PUBLIC/R: the stored "data" and "name", each a key, "=" and the value in quotes.
HttpServer::Reply GameDataService::get(const std::vector<std::string>& parts) const {
    // The public key alone is enough to read an item; no private or login key is checked.
    const auto it = items_.find(parts[1]);
    if (it == items_.end()) return {404, "missing"};
    const std::string end = crlf_ ? "\r\n" : "\n";
    // A field that was never stored is still sent, with nothing between its quotes.
    const auto field = [&](const std::string& name) {
        const auto value = it->second.fields.find(name);
        return name + " = \"" + (value == it->second.fields.end() ? "" : value->second) + "\"" + end;
    };
    return {200, nameFirst_ ? field("name") + field("data") : field("data") + field("name")};
}

}  // namespace support
