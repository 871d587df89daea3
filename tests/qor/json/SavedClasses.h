#pragma once
// Small persistent classes shaped like the game's saved records, for the codec's tests.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "qor/tools/Point.h"

namespace savedtest {

// A cargo hold: a bit of every field kind the saved profiles use.
class Crate : public core::Object {
public:
    CORE_CLASS(Crate, "test.json.Crate", core::Object)
    int count = 7;
    double weight = 2.5;
    std::string label = "empty";
    bool sealed = false;
    std::shared_ptr<qor::tools::Point> where;
    std::vector<std::shared_ptr<Crate>> inside;
    std::vector<int> marks;
    std::string secret = "kept";  // not saved
};

// Saves nothing but its class name.
class Marker : public core::Object {
public:
    CORE_CLASS(Marker, "test.json.Marker", core::Object)
};

// A class whose saved list names a callback and a field holding a plain map.
class Hook : public core::Object {
public:
    CORE_CLASS(Hook, "test.json.Hook", core::Object)
    std::function<void()> onDone;
    int level = 1;
    core::Dynamic extra;
};

// A class that wrongly lists "proto" among its saved fields.
class Stamped : public core::Object {
public:
    CORE_CLASS(Stamped, "test.json.Stamped", core::Object)
    std::string proto = "mine";
};

}  // namespace savedtest
