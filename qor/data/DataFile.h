#pragma once
// A whole tree data file: the root node "Root" of the tree read from the file's bytes
// (carriage returns dropped, split at line feeds).

#include <memory>

#include "platform/ByteArray.h"
#include "qor/data/DataNode.h"

namespace qor::data {

class DataFile : public DataNode {
public:
    CORE_CLASS(DataFile, "qor.data.DataFile", DataNode)

    // With no bytes (a missing file) the node stays unnamed and empty.
    static std::shared_ptr<DataFile> create(std::shared_ptr<platform::ByteArray> bytes = nullptr);
    void construct(std::shared_ptr<platform::ByteArray> bytes = nullptr);

    // Reads the whole buffer into this node, replacing whatever it held.
    void load(platform::ByteArray& bytes);
};

}  // namespace qor::data
