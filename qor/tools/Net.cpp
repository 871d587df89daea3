#include "qor/tools/Net.h"

#include "platform/Lib.h"

namespace qor::tools {

bool Net::openURL(const std::string& url) { return platform::Lib::openURL(url); }

void Net::postURL(const std::string&, const std::vector<std::pair<std::string, std::string>>&,
                  const std::function<void(const std::string&)>&) {}

CORE_REGISTER(Net) {}

}  // namespace qor::tools
