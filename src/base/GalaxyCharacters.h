#pragma once
// The captains met in flight: "characters.dat" read once into records, each serving some
// factions. A captain for a faction takes a name from one of the records that serve it and
// a face from the faction's own portrait list, so a faction's ships look like its people
// whichever record named them.

#include <memory>
#include <string>
#include <vector>

#include "core/Dynamic.h"
#include "core/Object.h"

namespace definitions::character {
class CharacterDefinition;
}

namespace base {

class GalaxyCharacter;

class GalaxyCharacters : public core::Object {
public:
    CORE_CLASS(GalaxyCharacters, "base.GalaxyCharacters", core::Object)

    // Portrait lists exist for these numbers; a higher one takes the last faction's list.
    static constexpr int PORTRAIT_LISTS = 28;

    std::vector<std::shared_ptr<core::DynMap>> hashCollection;  // the records as read
    std::vector<std::shared_ptr<GalaxyCharacter>> allCharacters;  // in file order

    static std::shared_ptr<GalaxyCharacters> singleton;
    static std::shared_ptr<GalaxyCharacters> getSingleton();
    // Reads "characters.dat".
    void construct();

    // A new captain of the faction, fleet-levelled for `level`. A faction no record serves is
    // a gap in the data: it is traced, and the captain still comes, named from any record
    // and faced from the faction's list, because the ships and encounters that ask use it
    // at once.
    virtual std::shared_ptr<definitions::character::CharacterDefinition> getCharacter(int faction, int level);

    // "[a, b]" or "a,b": brackets dropped, split at commas, trimmed; none gives no items.
    static std::vector<std::string> parseArraySyntax(const std::string* text);
    // The portrait numbers a faction's captains are drawn from; a number twice is twice as likely.
    static const std::vector<int>& portraitList(int faction);

    static void reset() { singleton = nullptr; }

private:
    void addCharacter(const core::DynMap& record);
};

}  // namespace base
