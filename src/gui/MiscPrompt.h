#pragma once
// A one-button notice whose title and text its opener gives: the finds of quest pods, the
// escape pod's instructions. Closing it at a port may send the ship off.

#include <memory>
#include <string>

#include "dialog/DialogPrompt.h"

namespace gui {

class MiscPrompt : public dialog::DialogPrompt {
public:
    CORE_CLASS(MiscPrompt, "gui.MiscPrompt", dialog::DialogPrompt)

    static std::shared_ptr<MiscPrompt> create();

    std::string _text;
    std::string _name;
    bool shipFlyOff = false;  // closing it at a port makes the ship take off

    void _init() override;
    void _update() override;
    void _remove() override;
};

}  // namespace gui
