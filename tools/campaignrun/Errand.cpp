/*
 * Turns an errand into one line of text for the log, leaving out docks, people and money when
 * there are none.
 */
#include "Errand.h"

namespace campaign {

std::string Errand::describe() const {
    // Indexed by Kind's value: a new kind needs its name at the same position, or later names
    // shift and the last index reads past the end.
    static const char* const NAMES[] = {"nothing", "land", "bar", "talk", "park", "roam", "take off", "money",
                                        "goods", "pay", "search", "mine", "touch", "hunt", "free", "return"};
    std::string out = NAMES[static_cast<int>(kind)];
    if (!docks.empty()) {
        out += " at";
        for (const int d : docks) {
            out += ' ';
            out += std::to_string(d);
        }
    }
    for (const auto& p : people) {
        out += " [";
        out += p;
        out += ']';
    }
    if (money) {
        out += " $";
        out += std::to_string(money);
    }
    return out + " (" + quest + ": " + says + ")";
}

}  // namespace campaign
