#pragma once
// The game's name for the configuration, which the engine owns (qor/Config.h).

#include "qor/Config.h"

namespace init {
using Config = qor::Config;
}
