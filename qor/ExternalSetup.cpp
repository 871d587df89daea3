/*
 * Stores the host's code in the shared Config and sets its playerIO flag.
 */
#include "qor/ExternalSetup.h"

#include "qor/Config.h"

void ExternalSetup::init(const std::string& code) {
    qor::Config::playerIO = true;
    qor::Config::playerIOCode = code;
}

CORE_REGISTER(ExternalSetup) {}
