// Feeds arbitrary bytes to the tree-file reader and walks the tree it builds.

#include <cstdint>
#include <string>

#include "FuzzTarget.h"
#include "core/Trace.h"
#include "qor/data/DataFile.h"

namespace {

// Returns the nodes of the tree plus the bytes of their values. Reading each value as a number and
// as a truth value too puts arbitrary text through both conversions. Recursion goes one call
// deeper for each level of children.
std::size_t walk(const qor::data::DataNode& node) {
    std::size_t n = 1;
    for (const auto& [key, value] : *node.values) {
        node.getFloat(key);
        node.getBool(key);
        n += value.str().size();
    }
    for (const auto& child : node.children) n += walk(*child);
    return n;
}

}  // namespace

VELLUMAR_FUZZ_TARGET(fuzz_tree) {
    static const bool quiet = (core::setTraceHook(core::noTrace), true);
    (void)quiet;
    auto bytes = std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>(data, data + size));
    auto root = qor::data::DataFile::create(bytes);
    walk(*root);
    root->getChild("quest");
    return 0;
}
