#pragma once
// The fuzz targets built into the replay test, by name (the name of the target's source
// file and of its corpus folder).

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace fuzz {

class FuzzTargets {
public:
    using Entry = int (*)(const std::uint8_t* data, std::size_t size);

    // Called from the static initialisers of the target sources.
    static bool add(const std::string& name, Entry entry);
    static const std::map<std::string, Entry>& all();

private:
    static std::map<std::string, Entry>& table();
};

}  // namespace fuzz
