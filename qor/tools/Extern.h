#pragma once
// Calls into the page that hosts a web build. The desktop game has no host page, so
// nothing is called and every answer is empty.

#include <string>

#include "core/Object.h"

namespace qor::tools {

class Extern : public core::Object {
public:
    CORE_CLASS(Extern, "qor.tools.Extern", core::Object)

    static std::string callJavascript(const std::string& function, const std::string& argument = "");
};

}  // namespace qor::tools
