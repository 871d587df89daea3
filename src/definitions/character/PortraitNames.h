#pragma once
// The speakers' portraits: a compiled-in table from a speaker's name, exactly as the dialog
// and quest data write it, to the number of the speaker's picture ("portrait" and the
// number in four digits). A name without an entry shows one of five stock faces. The bar
// and the dialog stages also read the table itself, to ask whether a name has a face of
// its own.

#include <memory>
#include <string>
#include <unordered_map>

#include "core/Object.h"

namespace definitions::character {

class PortraitNames : public core::Object {
public:
    // Registered as "base.PortraitNames", its name before it moved here: JSON naming it reads back
    // as this class (docs/architecture.md, names registered under another package).
    CORE_CLASS(PortraitNames, "base.PortraitNames", core::Object)

    // Speaker name to the portrait number as decimal text.
    using Table = std::unordered_map<std::string, std::string>;

    static std::shared_ptr<const Table> portraitNames;

    // The table, built on the first call.
    static std::shared_ptr<const Table> get();
    // The image name of the speaker's portrait; a stock face for a name not in the table.
    static std::string getPortrait(const std::string& name);
    // "portrait" and the number padded to four digits.
    static std::string imageName(int number);

    static void reset() { portraitNames = nullptr; }
};

}  // namespace definitions::character
