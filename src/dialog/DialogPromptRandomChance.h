#pragma once
// The talk item of a chance roll: the target the roll must pass and the roll itself, both as
// fractions of the roll bar.

#include "dialog/DialogPromptCharacterTalk.h"

namespace dialog {

class DialogPromptRandomChance : public DialogPromptCharacterTalk {
public:
    CORE_CLASS(DialogPromptRandomChance, "dialog.DialogPromptRandomChance", DialogPromptCharacterTalk)

    double rolla = 0;  // the option's chance / 100
    double rollb = 0;  // the option's roll / 100
};

}  // namespace dialog
