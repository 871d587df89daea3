#pragma once
// An offer made to a captain hiding out: the wanted status cleared, for money.

#include <memory>
#include <string>

#include "dialog/Notify.h"

namespace dialog {

class DialogPromptClearWantedLevel : public Notify {
public:
    CORE_CLASS(DialogPromptClearWantedLevel, "dialog.DialogPromptClearWantedLevel", Notify)

    static std::shared_ptr<DialogPromptClearWantedLevel> create(int price = 0);
    void construct(int price = 0);

    int price = 0;

    void _init() override;
    void _update() override;
    std::string getTitleIcon() const override { return ""; }
};

}  // namespace dialog
