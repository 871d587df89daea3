/*
 * Loads a file at once inside load(), or adds an http(s) request to one shared curl multi handle
 * that pollAll() advances. While a transfer runs, receive() gathers the reply in received_; once
 * curl reports it done, finish() releases the handle, dispatches the outcome and, on success,
 * moves the reply into data. The active list holds a reference to each loader in transfer, so the
 * raw pointers given to curl stay valid until close() has removed the handle.
 */
#include "platform/URLLoader.h"

#include <curl/curl.h>

#include <algorithm>
#include <vector>

#include "platform/EventQueue.h"
#include "platform/Files.h"

namespace platform {

CORE_REGISTER(URLLoader) {}

namespace {

struct State {
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<URLLoader>> active;
    long timeoutMs = 30000;
};

State& state() {
    static State s;
    return s;
}

CURLM* multi() {
    State& s = state();
    if (!s.multi) {
        // The library is initialised once for the whole program, while the multi handle can be
        // made again after reset() has freed it.
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!initialised) return nullptr;
        s.multi = curl_multi_init();
    }
    return s.multi;
}

bool isWeb(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

URLLoader::~URLLoader() { close(); }

std::size_t URLLoader::receive(char* data, std::size_t size, std::size_t count, void* owner) {
    auto* loader = static_cast<URLLoader*>(owner);
    const std::size_t n = size * count;
    std::string& reply = loader->received_;
    // Compared by subtraction, with the size capped first, so nothing wraps even if maxReplyBytes
    // was lowered meanwhile. With a limit of 100 and 90 bytes held, a chunk of 10 fits and one of
    // 11 stops the transfer.
    if (n > loader->maxReplyBytes - std::min(reply.size(), loader->maxReplyBytes)) {
        loader->tooLarge_ = true;
        return 0;  // anything short of n ends the transfer
    }
    if (reply.empty()) {
        // Room for the announced size at once, instead of growing through the transfer.
        curl_off_t announced = -1;
        if (curl_easy_getinfo(loader->easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK &&
            announced > 0)
            reply.reserve(std::min(static_cast<std::size_t>(announced), loader->maxReplyBytes));
    }
    reply.append(data, n);
    return n;
}

std::shared_ptr<URLLoader> URLLoader::create(const URLRequest* request) {
    auto loader = std::make_shared<URLLoader>();
    if (request) loader->load(*request);
    return loader;
}

std::shared_ptr<ByteArray> URLLoader::bytes() const {
    return std::make_shared<ByteArray>(std::vector<std::uint8_t>(data.begin(), data.end()));
}

std::string URLLoader::takeData() {
    std::string reply = std::move(data);
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    data.clear();
    return reply;
}

std::shared_ptr<ByteArray> URLLoader::takeBytes() {
    auto taken = bytes();
    data.clear();
    // clear() alone keeps the capacity; this asks for the memory back.
    data.shrink_to_fit();
    return taken;
}

void URLLoader::fail(const std::string& why) {
    Event e(Event::IO_ERROR);
    e.text = "cannot load " + url_ + ": " + why;
    EventQueue::post(self<URLLoader>(), std::move(e));
}

void URLLoader::load(const URLRequest& request) {
    close();
    url_ = request.url;
    data.clear();
    bytesLoaded = bytesTotal = 0;
    if (!isWeb(url_)) {
        if (url_.find("://") != std::string::npos) return fail("only http, https and files are loaded");
        auto file = Files::readFile(url_);
        if (!file) return fail("no such file");
        data.assign(file->begin(), file->end());
        bytesLoaded = bytesTotal = static_cast<double>(data.size());
        return EventQueue::post(self<URLLoader>(), Event(Event::COMPLETE));
    }
    CURLM* m = multi();
    CURL* easy = m ? curl_easy_init() : nullptr;
    if (!easy) return fail("the network library did not start");
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, state().timeoutMs);
    // Connecting gets at most 10 s of the whole allowance: 30000 gives 10000, while 5000 stays
    // 5000.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(state().timeoutMs, 10000L));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &URLLoader::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // A size announced above the limit ends the transfer before any of it is taken.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (request.method == "POST") {
        // The size is set before the copy: without it curl would measure the body as a C string
        // and cut it at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.data.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.data.c_str());
        const std::string type = "Content-Type: " + request.contentType;
        // curl does not copy this list, so it is kept in headers_ until close() has freed the
        // handle using it.
        headers_ = curl_slist_append(nullptr, type.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(headers_));
    }
    if (curl_multi_add_handle(m, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        return fail("the transfer did not start");
    }
    // Set only once the multi handle has accepted the transfer, so loading() is not true for one
    // that failed to start.
    easy_ = easy;
    received_.clear();
    tooLarge_ = false;
    state().active.push_back(self<URLLoader>());
}

// Can be called again at no cost, as the handles are nulled. The order matters: the easy handle
// leaves the multi handle before it is freed, and the header list goes after the handle that
// points to it.
void URLLoader::close() {
    if (easy_) {
        if (state().multi) curl_multi_remove_handle(state().multi, easy_);
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
    }
    if (headers_) curl_slist_free_all(static_cast<curl_slist*>(headers_));
    headers_ = nullptr;
    // Not through self(): close also runs from the destructor.
    std::erase_if(state().active, [this](const std::shared_ptr<URLLoader>& l) { return l.get() == this; });
}

void URLLoader::finish(int curlResult) {
    long status = 0;
    // Read before close(), which frees the handle the status comes from.
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // close() takes the loader off the active list, which may hold the last reference.
    auto keep = self<URLLoader>();
    std::string reply = std::move(received_);
    received_.clear();
    close();
    if (status > 0) {
        Event e(Event::HTTP_STATUS);
        e.status = static_cast<int>(status);
        dispatchEvent(e);
    }
    // Checked ahead of the general failure: when receive() refuses a chunk, curl reports only a
    // write error, and tooLarge_ tells the real reason. The other code covers a size announced
    // above the limit.
    if (tooLarge_ || curlResult == CURLE_FILESIZE_EXCEEDED) {
        Event e(Event::IO_ERROR);
        e.text = "cannot load " + url_ + ": reply too large (over " + std::to_string(maxReplyBytes) + " bytes)";
        dispatchEvent(e);
    } else if (curlResult != CURLE_OK) {
        Event e(Event::IO_ERROR);
        e.text = "cannot load " + url_ + ": " + curl_easy_strerror(static_cast<CURLcode>(curlResult));
        dispatchEvent(e);
    } else if (status >= 400) {
        // To curl an answer such as 404 is a transfer that went well, so the status decides here;
        // the body sent with it is dropped.
        Event e(Event::IO_ERROR);
        e.status = static_cast<int>(status);
        e.text = "cannot load " + url_ + ": the server answered " + std::to_string(status);
        dispatchEvent(e);
    } else {
        data = std::move(reply);
        bytesLoaded = bytesTotal = static_cast<double>(data.size());
        Event e(Event::COMPLETE);
        e.bytesLoaded = e.bytesTotal = static_cast<double>(data.size());
        dispatchEvent(e);
    }
}

void URLLoader::updateProgress() {
    if (!easy_) return;
    // bytesTotal is left alone while the size is unknown, as curl then gives -1.
    bytesLoaded = static_cast<double>(received_.size());
    curl_off_t announced = -1;
    if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK && announced > 0)
        bytesTotal = static_cast<double>(announced);
}

void URLLoader::pollAll() {
    State& s = state();
    if (s.active.empty() || !s.multi) return;
    int running = 0;
    // Runs receive() for whatever has arrived; it does not wait for the network.
    curl_multi_perform(s.multi, &running);
    for (const auto& loader : s.active) loader->updateProgress();
    // Finished transfers are collected first: their listeners may start or drop others.
    struct Done {
        std::shared_ptr<URLLoader> loader;
        void* handle;
        int result;
    };
    std::vector<Done> done;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
        auto* loader = reinterpret_cast<URLLoader*>(owner);
        // The result is copied out because curl's message does not outlive the removal of its
        // handle, and the reference taken keeps the loader alive until its turn.
        if (loader && loader->easy_ == msg->easy_handle) 
            done.push_back(Done{loader->self<URLLoader>(), msg->easy_handle, msg->data.result});
    }
    // An earlier listener may have closed this loader or started it anew; its handle then no
    // longer matches and the old result is dropped.
    for (auto& d : done)
        if (d.loader->easy_ == d.handle) d.loader->finish(d.result);
}

// Only waits: the data is taken and events are delivered by the next pollAll(). With no transfer
// running it returns at once instead of sleeping for ms.
void URLLoader::waitForActivity(int ms) {
    State& s = state();
    if (s.active.empty() || !s.multi) return;
    curl_multi_poll(s.multi, nullptr, 0, ms, nullptr);
}

// At least 1, because curl takes 0 to mean no time limit. Transfers already running keep the limit
// they started with.
void URLLoader::setTimeoutMs(int ms) { state().timeoutMs = std::max(ms, 1); }

void URLLoader::reset() {
    State& s = state();
    // The list is moved out first, since close() erases from the active list and would otherwise
    // change it during this loop.
    auto loaders = std::move(s.active);
    s.active.clear();
    for (const auto& l : loaders) l->close();
    // Freed only after each loader has removed its handle from it; the next web load makes a new
    // one.
    if (s.multi) curl_multi_cleanup(s.multi);
    s.multi = nullptr;
    s.timeoutMs = 30000;
}

}  // namespace platform
