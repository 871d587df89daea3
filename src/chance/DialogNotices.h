#pragma once
// Gives the dialogs the chance encounters' notices they raise (dialog::ChanceNotices): a
// mining run's find or nothing, and the smuggler's offer. Installed once at start-up.

namespace chance {

class DialogNotices {
public:
    static void install();
};

}  // namespace chance
