#pragma once
// Which sheets of the collection have their page decoded, to tell in which tick or frame a
// page was decoded.

#include <set>
#include <string>

#include "qor/resource/SpriteSheet.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace support {

inline std::set<std::string> decodedPages() {
    std::set<std::string> names;
    if (const auto& collection = qor::resource::SpriteSheetCollection::ssc)
        for (const auto& sheet : collection->sheets)
            if (sheet->native) names.insert(sheet->name);
    return names;
}

// The pages decoded now that were not in `before`.
inline std::set<std::string> decodedSince(const std::set<std::string>& before) {
    std::set<std::string> added;
    for (const auto& name : decodedPages())
        if (!before.contains(name)) added.insert(name);
    return added;
}

}  // namespace support
