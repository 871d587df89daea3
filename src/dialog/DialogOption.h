#pragma once
// A named answer, kept for saved texts that name it; the prompts use DialogPromptOption.

#include <string>

#include "core/Object.h"

namespace dialog {

class DialogOption : public core::Object {
public:
    CORE_CLASS(DialogOption, "dialog.DialogOption", core::Object)

    std::string name;
};

}  // namespace dialog
