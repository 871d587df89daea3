#pragma once
// A named modifier of an answer's chance, shown under its button ("ship": how the fleets
// compare).

#include <memory>
#include <string>

#include "core/Object.h"

namespace dialog {

class DialogPromptFactor : public core::Object {
public:
    CORE_CLASS(DialogPromptFactor, "dialog.DialogPromptFactor", core::Object)

    static std::shared_ptr<DialogPromptFactor> create(const std::string& name = "", int level = 0);

    std::string name;
    int level = 0;  // added to the chance
};

}  // namespace dialog
