#pragma once
// A battle written down tick by tick as text, to compare one run of a seeded battle with a
// recorded one: each actor that joins the field (numbered in the order it is first seen),
// each change of an actor's health (what the hits did), each actor that is removed or leaves
// the scene's lists, and how many other entities of each class joined (explosions, notices,
// sparks: the effects of the hits). Positions are left out: what is compared is who is hit,
// when, for how much, and what the hits set off.

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "objects/Actor.h"
#include "qor/game/EntityManager.h"

namespace battle_test {

class BattleTrace {
public:
    // Adds the lines of one tick, after the tick ran.
    void record(int tick, qor::game::EntityManager& entities) {
        prefix_ = std::to_string(tick) + " ";
        std::map<std::string, int> joined;
        for (const auto& e : *entities.allEntities) {
            if (!seenEntities_.insert(e->id).second || dynamic_cast<const objects::Actor*>(e.get())) continue;
            joined[std::string(e->getClass().name())] += 1;
        }
        for (const auto& [name, count] : joined) line("+" + std::to_string(count) + " " + name);

        std::unordered_set<int> present;
        for (const auto& e : *entities.every<objects::Actor>()) {
            const auto& actor = static_cast<const objects::Actor&>(*e);
            present.insert(actor.id);
            auto [it, isNew] = actors_.try_emplace(actor.id, Seen{static_cast<int>(actors_.size()), actor.health, false});
            Seen& seen = it->second;
            if (isNew) line("+" + std::string(actor.getClass().name()) + " #" + std::to_string(seen.number) + " " + number(actor.health));
            else if (actor.health != seen.health) line("#" + std::to_string(seen.number) + " " + number(actor.health));
            seen.health = actor.health;
            if (actor._removed && !seen.gone) gone(seen);
        }
        std::vector<Seen*> left;
        for (auto& [id, seen] : actors_)
            if (!seen.gone && !present.count(id)) left.push_back(&seen);
        std::sort(left.begin(), left.end(), [](const Seen* a, const Seen* b) { return a->number < b->number; });
        for (Seen* seen : left) gone(*seen);
    }

    const std::string& text() const { return text_; }

private:
    struct Seen {
        int number;
        double health;
        bool gone;
    };

    static std::string number(double v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.10g", v);
        return buffer;
    }
    void line(const std::string& s) { text_ += prefix_ + s + "\n"; }
    void gone(Seen& seen) {
        seen.gone = true;
        line("-#" + std::to_string(seen.number));
    }

    std::string prefix_;
    std::string text_;
    std::unordered_set<int> seenEntities_;
    std::unordered_map<int, Seen> actors_;
};

}  // namespace battle_test
