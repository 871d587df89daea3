#pragma once
// The browser side of the online features: opening a page in the system's browser, and
// posting a form to a web service (the level editor stores its packs so).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Object.h"

namespace qor::tools {

class Net : public core::Object {
public:
    CORE_CLASS(Net, "qor.tools.Net", core::Object)

    using Fields = std::vector<std::pair<std::string, std::string>>;

    // False when the address is not one the browser is given (http and https only).
    static bool openURL(const std::string& url);
    // What openURL hands the address to: the system browser, unless replaced (tests must
    // never start one). An empty function puts the browser back.
    static void setOpener(std::function<bool(const std::string&)> opener);
    // Sends the fields, in order, as a form-encoded POST. When the whole reply has arrived
    // the callback gets its text; a post that fails (refused, an error status, the platform's
    // time-out) calls `failed` with the reason instead, so a caller is never left waiting.
    static void postURL(const std::string& url, const Fields& fields,
                        const std::function<void(const std::string&)>& callback,
                        const std::function<void(const std::string&)>& failed = {});
    // The text percent-encoded: letters, digits and "-._~" as they are, every other byte %XX.
    static std::string encodeComponent(const std::string& text);
    // The fields as "name=value&..." with both sides percent-encoded.
    static std::string formEncode(const Fields& fields);
};

}  // namespace qor::tools
