#pragma once
// One node of the indented tree files of quests and dialogs. A line is either a header
// ("name:") that opens a child, or a key=value pair of the node it belongs to; which node
// is given by its indentation in tabs (spaces do not count).
//
//   title=The long haul       a value of the root
//   stage:                    a child of the root
//   	reward=500             a value of "stage"
//
// Nothing is rejected: lines that fit no rule are ignored, and a header holding "=" is
// traced as a bad line and still taken as a header.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"

namespace qor::data {

class DataNode : public core::Object {
public:
    CORE_CLASS(DataNode, "qor.data.DataNode", core::Object)

    std::string name;
    std::vector<std::shared_ptr<DataNode>> children;
    std::shared_ptr<core::DynMap> values = std::make_shared<core::DynMap>();  // text values, never parsed
    int indent = 0;

    std::string getString(std::string_view key, const std::string& fallback = "") const;
    // The leading decimal number of the value; NaN when it has none; the fallback when absent.
    double getFloat(std::string_view key, double fallback = 0) const;
    // False only for a value reading "false" in any case; the fallback when absent.
    bool getBool(std::string_view key, bool fallback = false) const;
    // The first child of exactly that name, or null.
    std::shared_ptr<DataNode> getChild(std::string_view childName) const;
    // The number of tabs at the start of the line.
    static int getIdent(std::string_view line);

    // Fills this node (whose indent is set) from the lines; comments are cut off the
    // lines in place. Children parse the deeper lines gathered under their headers.
    virtual void parseFromLines(std::vector<std::string>& lines);

private:
    void readValueLine(const std::string& line);
};

}  // namespace qor::data
