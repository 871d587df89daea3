#pragma once
// While one lives, the game's draws from the plain random generator are kept aside and given
// back when it goes: what is drawn meanwhile comes from a copy of the generator. Words that
// only tell the player something (every entity draws its animation phase when made) are made
// under one, so that adding them leaves a seeded game's chances, and its recorded roads, as
// they were. Made in PlainRandom.cpp, where the generator's state lives.

#include <memory>

namespace core {

class RandomAside {
public:
    RandomAside();
    ~RandomAside();
    RandomAside(const RandomAside&) = delete;
    RandomAside& operator=(const RandomAside&) = delete;

private:
    struct Kept;
    std::unique_ptr<Kept> kept;
};

}  // namespace core
