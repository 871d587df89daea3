#pragma once
// One step of a walk over the saved games, as a line of text, so that a walk that found a
// loss can be printed, kept in a file and played again. The verbs:
//
//   the game running:  new NAME | play NAME | delete NAME | save | save-kill K | save-fail K ERRNO
//                      | second NAME | quit | full | room
//   the game stopped:  start | start-kill K | start-fail K ERRNO | full | room
//                      | remove FILE | truncate FILE N | corrupt FILE N | append FILE N
//                      | lock FILE | unlock FILE | folder FILE | dangle FILE | replace FILE
//
// new makes a captain and saves, as the game does; play changes what a captain holds; a kill
// stops the program before the Kth step that changes the disk, a fail makes that step fail;
// full and room fill the disk and make room; second runs another copy of the game on the same
// folder that makes a captain and saves. The rest is what a player does to the files between
// runs: N places the damage, lock and unlock take away and give back the right to read.

#include <string>
#include <vector>

namespace saves {

struct WalkStep {
    std::string verb;
    std::vector<std::string> args;

    std::string text() const;
    // None (an empty verb) for a blank or comment line; throws std::invalid_argument for a
    // line that is not a step.
    static WalkStep parse(const std::string& line);
    static std::vector<WalkStep> load(const std::string& path);

    const std::string& arg(std::size_t i) const;
    int number(std::size_t i) const;
};

std::string textOf(const std::vector<WalkStep>& steps);

}  // namespace saves
