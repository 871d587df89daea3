/*
 * Answers with an empty string, whatever function and argument are given.
 */
#include "qor/tools/Extern.h"

namespace qor::tools {

std::string Extern::callJavascript(const std::string&, const std::string&) { return ""; }

CORE_REGISTER(Extern) {}

}  // namespace qor::tools
