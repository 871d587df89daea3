#pragma once
// A scripted dialog: the captain reads on with Next (or Skip when there is no Next), and
// where the dialog asks a question takes the answer its policy names, else the last one.

#include <string>

#include "Pilot.h"

namespace campaign {

class DialogPilot : public Pilot {
public:
    using Pilot::Pilot;
    bool act() override;
    // Where a dialog offers a choice with one of these words, that answer is taken.
    std::string preferredAnswer;
};

}  // namespace campaign
