#pragma once
// A line and its speaker, kept for saved texts that name it; the prompts use
// DialogPromptCharacterTalk.

#include <memory>
#include <string>

#include "core/Object.h"

namespace definitions::character {
class CharacterDefinition;
}

namespace dialog {

class CharacterTalk : public core::Object {
public:
    CORE_CLASS(CharacterTalk, "dialog.CharacterTalk", core::Object)

    std::shared_ptr<definitions::character::CharacterDefinition> character;
    std::string text;
};

}  // namespace dialog
