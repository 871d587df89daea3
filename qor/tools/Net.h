#pragma once
// The browser side of the online features: opening a page in the system's browser. Form
// posts are not made in this build (the level editor's remote packs are not in use).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Object.h"

namespace qor::tools {

class Net : public core::Object {
public:
    CORE_CLASS(Net, "qor.tools.Net", core::Object)

    // False when the address is not one the browser is given (http and https only).
    static bool openURL(const std::string& url);
    // Sends nothing and never calls back.
    static void postURL(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
                        const std::function<void(const std::string&)>& callback);
};

}  // namespace qor::tools
