// The damage of a hit during a battle's tick looks only at the actors filed near the point.
// It must find what a test of every actor finds: the same actors, hit in the same order,
// with the same answer. The same seeded field is stepped twice: as a battle's tick, and by
// its entity manager alone, where no grid is open and every actor is tested. The field has
// what makes the search hard: actors that move in their own update, jump across the field,
// are moved by another actor, are made during the tick (between the shots), are removed by a hit (and so take
// the engine's blank picture), blow up and hit both sides, reach across the whole field or
// lie far outside it, have no picture, or ignore damage; shots of both sides and of a third
// side; pictures with gaps between their opaque pixels; a drifting middle ground that blocks
// the player's side, growing during the tick.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BattleField.h"
#include "objects/Actor.h"
#include "objects/Asteroid.h"
#include "qor/Machine.h"

namespace {

constexpr double FIELD_WIDTH = 1600;
constexpr int TICKS = 60;

std::string& runLog() {
    static std::string log;
    return log;
}

// Every actor of the field carries its number, so that two runs can be compared.
class Tagged : public objects::Actor {
public:
    int tag = -1;
};

// Moves by its velocity; its hits are written down by the shots.
class Target : public Tagged {};

// Blows up once when its health runs out, hitting both sides where it is.
class Blaster : public Tagged {
public:
    bool blown = false;
    void damaged(double amount, const std::shared_ptr<Actor>& source) override {
        Actor::damaged(amount, source);
        if (blown || health > 0) return;
        blown = true;
        ignoreDamage = true;
        createDamage(getX(), getY(), 2, true);
    }
};

// Removed by any hit.
class Fragile : public Tagged {
public:
    void damaged(double amount, const std::shared_ptr<Actor>& source) override {
        Actor::damaged(amount, source);
        if (!_removed) runLog() += "removed:" + std::to_string(tag) + " ";
        remove();
    }
};

// Carries another actor along with its own movement, as a ship places its parts.
class Carrier : public Tagged {
public:
    std::shared_ptr<Actor> carried;
    void _update() override {
        Actor::_update();
        if (carried) carried->position->setValues(getX() + 30, getY() + 10);
    }
};

// Makes an actor every few ticks in its own update, as a launcher or a dying ship does.
class Maker : public Tagged {
public:
    std::function<void()> make;
    void _update() override {
        Actor::_update();
        if (stateTicks % 3 == 0) make();
    }
};

int tagOf(const std::shared_ptr<objects::Actor>& a) {
    const auto* t = dynamic_cast<const Tagged*>(a.get());
    return t ? t->tag : -2;
}

// Deals damage where it is every tick and writes down the answer; wraps across the field.
class Shot : public Tagged {
public:
    bool bothSides = false;
    void _update() override {
        Actor::_update();
        if (getX() > FIELD_WIDTH) setX(getX() - FIELD_WIDTH);
        if (side == 0 && blockedByMiddleGround()) runLog() += "blocked:";
        const auto hit = createDamage(getX(), getY(), 0.5, bothSides);
        runLog() += std::to_string(tag) + ">" + std::to_string(hit ? tagOf(hit) : -1) + " ";
    }
};

class DamageSearch : public battle_test::BattleField {
protected:
    std::mt19937 random{11};
    int tags = 0;
    std::vector<ImagePtr> pictures;
    std::vector<std::shared_ptr<objects::Actor>> shots;

    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    template <class T> std::shared_ptr<T> make(double x, double y, int side, const ImagePtr& picture) {
        auto a = std::make_shared<T>();
        a->construct();
        a->tag = tags++;
        a->side = side;
        a->position->setValues(x, y);
        if (picture) a->setImage(picture);
        return a;
    }
    // The pictures the field draws from: solid ones, one whose opaque pixels lie 4 apart
    // (so that samples 3 apart miss some), a long thin one reaching across the field.
    void makePictures() {
        std::vector<std::pair<int, int>> sparse;
        for (int x = 0; x < 40; x += 4)
            for (int y = 0; y < 40; y += 4) sparse.emplace_back(x, y);
        pictures = {picture(8, 8), picture(30, 20), picture(120, 70), picture(40, 40, &sparse),
                    picture(static_cast<int>(FIELD_WIDTH) * 3, 6)};
    }
    ImagePtr anyPicture() { return pictures[static_cast<std::size_t>(pick(4))]; }

    void buildField() {
        makePictures();
        shots.clear();
        for (int i = 0; i < 50; ++i) {
            auto t = make<Target>(uniform(-100, FIELD_WIDTH + 100), uniform(0, 900), pick(2), anyPicture());
            t->dx = uniform(-6, 6);
            t->dy = uniform(-3, 3);
            t->health = 1000;
        }
        make<Target>(FIELD_WIDTH / 2, 450, 1, pictures[4])->health = 1000;  // across the whole field
        make<Target>(-40000, 300, 1, pictures[2]);                          // far outside it
        make<Target>(600, 300, 1, nullptr);                                 // no picture
        make<Target>(800, 400, 0, pictures[2])->ignoreDamage = true;
        auto odd = make<Target>(700, 500, 2, pictures[2]);  // a third side
        odd->health = 1000;
        for (int i = 0; i < 6; ++i) {
            auto b = make<Blaster>(uniform(0, FIELD_WIDTH), uniform(100, 800), pick(2), pictures[2]);
            b->health = 3;
        }
        for (int i = 0; i < 15; ++i) make<Fragile>(uniform(0, FIELD_WIDTH), uniform(0, 900), pick(2), anyPicture());
        for (int i = 0; i < 4; ++i) {
            // The carried actor is listed first: it is moved after its own update.
            const double x = uniform(0, FIELD_WIDTH), y = uniform(100, 800);
            const int side = pick(2);
            auto carried = make<Target>(x + 30, y + 10, side, pictures[1]);
            carried->health = 1000;
            auto c = make<Carrier>(x, y, side, pictures[1]);
            c->dx = uniform(-4, 4);
            c->health = 1000;
            c->carried = carried;
        }
        // The middle ground, drifting, and a rock behind it: the player's side deals no
        // damage from where the middle ground is opaque.
        for (int i = 0; i < 4; ++i) {
            auto rock = objects::Asteroid::create();
            rock->position->setValues(uniform(0, FIELD_WIDTH), uniform(0, 900));
            rock->setImage(i == 0 ? pictures[2] : pictures[3]);
            rock->setLayerByName(i == 3 ? "Background" : "Middle");
            rock->dx = uniform(-3, -1);
            rock->ignoreDamage = true;
        }
        for (int i = 0; i < 90; ++i) {
            if (i == 60) {
                // Adds to the middle ground during the tick, in front of a shot yet to fire.
                auto maker = make<Maker>(0, 0, 0, nullptr);
                maker->make = [this] {
                    const auto& shot = shots[60 + static_cast<std::size_t>(pick(30))];
                    auto rock = objects::Asteroid::create();
                    rock->position->setValues(shot->getX() + shot->dx, shot->getY() + shot->dy);
                    rock->setImage(pictures[3]);
                    rock->setLayerByName("Middle");
                    rock->ignoreDamage = true;
                };
            }
            if (i == 45) {
                // Listed among the shots, it makes a target where one of those after it is
                // about to deal damage: made after the tick's first hits, it must be found
                // before its own update files it.
                auto maker = make<Maker>(0, 0, 0, nullptr);
                maker->make = [this] {
                    const auto& shot = shots[45 + static_cast<std::size_t>(pick(45))];
                    auto t = make<Target>(shot->getX() + shot->dx, shot->getY() + shot->dy, 1 - shot->side % 2,
                                          anyPicture());
                    t->health = 1000;
                };
            }
            auto s = make<Shot>(uniform(0, FIELD_WIDTH), uniform(0, 900), i % 9 == 0 ? 2 : i % 2, pictures[0]);
            s->dx = uniform(3, 14);
            s->dy = uniform(-2, 2);
            s->bothSides = i % 7 == 0;
            s->health = 1000;
            shots.push_back(s);
        }
    }
    void writeHealths() {
        runLog() += "\n";
        // Every actor, the middle ground's rocks among them: they are hit too.
        for (const auto& e : *battle->entities->every<objects::Actor>()) {
            const auto* t = dynamic_cast<const Tagged*>(e.get());
            runLog() += (t ? std::to_string(t->tag) : "rock") + "=" + std::to_string(static_cast<const objects::Actor&>(*e).health) + " ";
        }
        runLog() += "\n";
    }

    // The field stepped as a battle's ticks, or by the entity manager alone.
    std::string run(bool asBattleTicks) {
        runLog().clear();
        core::PlainRandom::seed(3);
        buildField();
        for (int tick = 0; tick < TICKS; ++tick) {
            if (asBattleTicks) {
                battle->update();
            } else {
                qor::Machine::currentlyUpdatingScene = battle;
                battle->entities->update();
            }
            writeHealths();
        }
        return runLog();
    }
};

TEST_F(DamageSearch, ABattlesTickHitsWhatATestOfEveryActorHits) {
    const std::string inTicks = run(true);
    // The same field again, in a scene of its own.
    battle = scenes::BattleScene::create();
    qor::Machine::currentlyUpdatingScene = battle;
    random.seed(11);
    tags = 0;
    const std::string walked = run(false);

    ASSERT_EQ(inTicks.size(), walked.size());
    if (inTicks != walked) {
        std::size_t at = 0;
        while (inTicks[at] == walked[at]) ++at;
        const std::size_t from = inTicks.rfind('\n', at) + 1;
        FAIL() << "the runs part at: " << inTicks.substr(from, at - from + 40) << "\nagainst: "
               << walked.substr(from, at - from + 40);
    }
    // The field was a real test: many hits, blasts and removals.
    std::size_t hits = 0, misses = 0;
    for (std::size_t at = inTicks.find('>'); at != std::string::npos; at = inTicks.find('>', at + 1))
        (inTicks.compare(at + 1, 2, "-1") == 0 ? misses : hits) += 1;
    EXPECT_GT(hits, 500u);
    EXPECT_GT(misses, 500u);
    EXPECT_NE(inTicks.find("removed:"), std::string::npos) << "an actor was removed by a hit";
    EXPECT_NE(inTicks.find("blocked:"), std::string::npos) << "a shot was blocked by the middle ground";
}

}  // namespace

namespace {

// Gives another actor a picture in its own update.
class Painter : public objects::Actor {
public:
    std::shared_ptr<objects::Actor> painted;
    std::shared_ptr<qor::flash::display::Image> picture;
    void _update() override {
        Actor::_update();
        painted->setImage(picture);
    }
};

}  // namespace

// An actor without a picture cannot be hit and is left out of the search; given a picture by
// another actor after the tick's first hit, it is hit by a shot later in the same tick.
TEST_F(DamageSearch, AnActorGivenAPictureDuringTheTickIsHitAtOnce) {
    makePictures();
    const auto target = make<Target>(500, 500, 1, nullptr);
    target->health = 10;
    make<Shot>(100, 100, 0, pictures[0]);  // the tick's first hit, far away
    auto painter = std::make_shared<Painter>();
    painter->construct();
    painter->painted = target;
    painter->picture = pictures[1];
    make<Shot>(500, 500, 0, pictures[0]);
    battle->update();
    EXPECT_DOUBLE_EQ(target->health, 9.5);
}
