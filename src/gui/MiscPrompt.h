#pragma once
// A one-button prompt whose title and text its opener gives (escape-pod help, the jump gate
// an escape pod cannot pass, what a quest's pods found). With shipFlyOff, closing it at a
// port makes the ship take off.

#include <memory>
#include <string>

#include "dialog/DialogPrompt.h"

namespace gui {

class MiscPrompt : public dialog::DialogPrompt {
public:
    CORE_CLASS(MiscPrompt, "gui.MiscPrompt", dialog::DialogPrompt)

    static std::shared_ptr<MiscPrompt> create();

    std::string _text;        // the body
    std::string _name;        // the title
    bool shipFlyOff = false;  // closing it at a port starts the take-off

    void _init() override;
    void _remove() override;
};

}  // namespace gui
