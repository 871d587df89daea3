/*
 * Sorts the registered classes into game and engine groups, drops the framework's own, and orders
 * each group by package and class. getClassNames() is derived from getClasses(), so row i of one
 * describes row i of the other as long as the registry does not change between the calls.
 */
#include "logic/GCStatClasses.h"

#include <algorithm>

namespace logic {

namespace {

bool isEngine(const std::string& name) { return name == "ExternalSetup" || name.rfind("qor.", 0) == 0; }
bool isFramework(const std::string& name) { return name.rfind("platform.", 0) == 0 || name.rfind("core.", 0) == 0 || name == "Object"; }

// The package path, then the class: "a.b.C" sorts by "a.b" first.
bool byPackageThenName(const core::ClassInfo* a, const core::ClassInfo* b) {
    // A name without a dot gets the empty package and sorts first. Comparing pairs puts "a.z"
    // before "a.b.C", since "a" precedes "a.b"; comparing whole names would reverse them.
    const auto split = [](const std::string& n) {
        const auto dot = n.rfind('.');
        return dot == std::string::npos ? std::pair<std::string, std::string>{"", n}
                                        : std::pair<std::string, std::string>{n.substr(0, dot), n.substr(dot + 1)};
    };
    return split(a->name()) < split(b->name());
}

}  // namespace

std::vector<const core::ClassInfo*> GCStatClasses::getClasses() {
    std::vector<const core::ClassInfo*> game, engine;
    for (const core::ClassInfo* info : core::Registry::all()) {
        if (isFramework(info->name())) continue;
        (isEngine(info->name()) ? engine : game).push_back(info);
    }
    std::sort(game.begin(), game.end(), byPackageThenName);
    std::sort(engine.begin(), engine.end(), [](const core::ClassInfo* a, const core::ClassInfo* b) {
        if ((a->name() == "ExternalSetup") != (b->name() == "ExternalSetup")) return a->name() == "ExternalSetup";
        return byPackageThenName(a, b);
    });
    std::vector<const core::ClassInfo*> all = game;
    all.insert(all.end(), engine.begin(), engine.end());
    // These null rows stand for the three runtime names that getClassNames() appends. The numbers
    // must agree, because GCStats pairs the two lists by index.
    all.insert(all.end(), {nullptr, nullptr, nullptr});
    return all;
}

std::vector<std::string> GCStatClasses::getClassNames() {
    std::vector<std::string> names;
    for (const core::ClassInfo* info : getClasses()) {
        if (!info) continue;
        const auto dot = info->name().rfind('.');
        names.push_back(dot == std::string::npos ? info->name() : info->name().substr(dot + 1));
    }
    names.insert(names.end(), {"String", "Array", "Hash"});
    return names;
}

CORE_REGISTER(GCStatClasses) {}

}  // namespace logic
