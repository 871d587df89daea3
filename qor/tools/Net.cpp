/*
 * Opens addresses through a replaceable function and posts forms through the platform's loader.
 * postURL builds its body with formEncode, which shares its byte encoding with encodeComponent;
 * the reply or the error comes back through listeners on the loader.
 */
#include "qor/tools/Net.h"

#include "core/StaticReset.h"
#include "platform/Event.h"
#include "platform/Lib.h"
#include "platform/URLLoader.h"

namespace qor::tools {

namespace {
// A static inside a function is built on first use, so the order in which files initialise their
// statics does not matter.
std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> f;
    return f;
}
CORE_RESET([] { opener() = nullptr; });
}  // namespace

bool Net::openURL(const std::string& url) { return opener() ? opener()(url) : platform::Lib::openURL(url); }

void Net::setOpener(std::function<bool(const std::string&)> f) { opener() = std::move(f); }

namespace {

// Letters, digits and "-._~" go as they are, every other byte as %XX.
void appendEncoded(std::string& out, const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // Plain char may be signed; a byte such as 0xC3 would then be negative and give a negative
        // index into hex below.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            // High four bits first: a space, 0x20, becomes %20.
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
}

}  // namespace

std::string Net::encodeComponent(const std::string& text) {
    std::string out;
    appendEncoded(out, text);
    return out;
}

std::string Net::formEncode(const Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The body is non-empty after the first pair even if its name and value are empty, because
        // the "=" is always added.
        if (!body.empty()) body += '&';
        appendEncoded(body, name);
        body += '=';
        appendEncoded(body, value);
    }
    return body;
}

void Net::postURL(const std::string& url, const Fields& fields, const std::function<void(const std::string&)>& callback,
                  const std::function<void(const std::string&)>& failed) {
    platform::URLRequest request(url);
    request.method = "POST";
    request.data = formEncode(fields);
    // The platform keeps a loader alive while its transfer runs; the listeners hold it
    // weakly so it is freed once the reply has been handed on.
    auto loader = platform::URLLoader::create();
    std::weak_ptr<platform::URLLoader> weak = loader;
    // The callback is captured by value, since the reference postURL was given may be gone when
    // the reply arrives.
    loader->addEventListener(platform::Event::COMPLETE, [weak, callback](const platform::Event&) {
        const auto done = weak.lock();
        if (done && callback) callback(done->data);
    });
    loader->addEventListener(platform::Event::IO_ERROR, [failed](const platform::Event& e) {
        if (failed) failed(e.text);
    });
    // Started last, so that both listeners are in place before any event can come.
    loader->load(request);
}

CORE_REGISTER(Net) {}

}  // namespace qor::tools
