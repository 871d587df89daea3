#pragma once
// One step of a walk over the saved games, as a line of text, so that a walk that found a
// loss can be printed, kept in a file and played again. The verbs:
//
//   the game running:  new NAME | play NAME | delete NAME | save | save-kill K | save-fail K ERRNO
//                      | second NAME | quit
//   the game stopped:  start | start-kill K | start-fail K ERRNO
//                      | remove FILE | truncate FILE N | corrupt FILE N | append FILE N
//                      | lock FILE | unlock FILE | folder FILE | dangle FILE | replace FILE
//   at any time:       full | room | nolock ERRNO | lockable | touch FILE | rewrite FILE NAME
//                      | remove, lock, unlock, folder or dangle vellumar.lock
//
// new makes a captain and saves, as the game does; play changes what a captain holds; a kill
// stops the program before the Kth step that changes the disk, a fail makes that step fail;
// full and room fill the disk and make room; nolock makes the file system refuse every lock
// with ERRNO (as a network folder does) and lockable lets it lock again; second runs another
// copy of the game on the same folder that makes a captain and saves. The rest is what a
// player or another program does to the files: N places the damage, lock and unlock take
// away and give back the right to read; touch changes a file's time alone, and rewrite
// writes a save with the captain NAME added over the file in place, of the same size and
// with its time put back.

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
