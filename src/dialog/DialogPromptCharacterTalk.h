#pragma once
// One talk item of a prompt stage: who speaks, the title line with its icon and the text
// ("<n>" breaks a line). The chance roll and the loot of a won battle are its two kinds.

#include <memory>
#include <string>

#include "core/Object.h"

namespace qor::flash::display {
class Image;
}
namespace definitions::character {
class CharacterDefinition;
}

namespace dialog {

class DialogPromptCharacterTalk : public core::Object {
public:
    CORE_CLASS(DialogPromptCharacterTalk, "dialog.DialogPromptCharacterTalk", core::Object)

    std::string title = "Getting Attacked";
    std::shared_ptr<qor::flash::display::Image> titleIcon;
    std::shared_ptr<definitions::character::CharacterDefinition> character;
    std::string text = "hi";
};

}  // namespace dialog
