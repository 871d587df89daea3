#pragma once
// The portrait of a speaker by name: the captains' portrait kinds and the story's named
// speakers each have a fixed face; anyone else gets one of the common faces at random.

#include <string>

#include "core/Object.h"

namespace base {

class PortraitNames : public core::Object {
public:
    CORE_CLASS(PortraitNames, "base.PortraitNames", core::Object)

    // "portrait" and the face's four-digit number.
    static std::string getPortrait(const std::string& name);
};

}  // namespace base
