/*
 * Builds a tree from tab-indented text and reads typed values out of it. Each node handles the
 * lines at its own depth and passes deeper ones to the child they follow, which parses them in the
 * same way. Values stay text until a getter converts them.
 */
#include "qor/data/DataNode.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "core/Text.h"
#include "core/Number.h"
#include "core/Trace.h"

namespace qor::data {

using core::isBlank;
using core::trim;
using core::without;

std::string DataNode::getString(std::string_view key, const std::string& fallback) const {
    const core::Dynamic* v = values->find(key);
    return v ? v->str() : fallback;
}

// The fallback covers a missing key alone; text that doesn't parse as a number gives NaN.
double DataNode::getFloat(std::string_view key, double fallback) const {
    const core::Dynamic* v = values->find(key);
    if (!v) return fallback;
    double out = 0;
    return core::tryParseLeadingNumber(v->str(), out) ? out : std::numeric_limits<double>::quiet_NaN();
}

// Only "false", in any letter case, is false: "0" and an empty value are both true.
bool DataNode::getBool(std::string_view key, bool fallback) const {
    const core::Dynamic* v = values->find(key);
    if (!v) return fallback;
    const std::string& text = v->str();
    static constexpr std::string_view kFalse = "false";
    if (text.size() != kFalse.size()) return true;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != kFalse[i]) return true;
    return false;
}

// With duplicate names the first child wins.
std::shared_ptr<DataNode> DataNode::getChild(std::string_view childName) const {
    for (const auto& child : children)
        if (child->name == childName) return child;
    return nullptr;
}

int DataNode::getIdent(std::string_view line) {
    int tabs = 0;
    while (static_cast<std::size_t>(tabs) < line.size() && line[tabs] == '\t') ++tabs;
    return tabs;
}

// For "A:", "\tx=1", "B:", the root makes A, gathers the second line, and on reaching B lets A
// parse it at indent 1, so x lands in A. The lines are changed in place.
void DataNode::parseFromLines(std::vector<std::string>& lines) {
    std::shared_ptr<DataNode> child;
    std::vector<std::string> gathered;
    for (std::string& line : lines) {
        std::size_t hash = line.find('#');
        // Cuts inside values too: "color=#ff" is read as "color=".
        if (hash != std::string::npos) line.erase(hash);
        if (getIdent(line) != indent) {
            // A deeper line: it belongs to the current child (if any) or is dropped.
            gathered.push_back(line);
            continue;
        }
        std::string_view trimmed = trim(line);
        if (trimmed.empty() || trimmed.back() != ':') {
            readValueLine(line);
            continue;
        }
        // The previous child must take its lines before they are cleared for the next one.
        if (child) child->parseFromLines(gathered);
        if (trimmed.find('=') != std::string_view::npos) CORE_TRACE("Bad data node line: " + std::string(trimmed));
        child = std::make_shared<DataNode>();
        child->name = without(line, "\t:");
        child->indent = indent + 1;
        gathered.clear();
        children.push_back(child);
    }
    // The last child has no following sibling to trigger its parse.
    if (child) child->parseFromLines(gathered);
}

// Splits at the first equals sign, so "a=b=c" gives key "a" and value "b=c"; a line without one,
// such as a blank line, is skipped.
void DataNode::readValueLine(const std::string& line) {
    std::string plain = without(line, "\t");
    std::size_t equals = plain.find('=');
    if (equals == std::string::npos) return;
    values->set(std::string_view(plain).substr(0, equals), plain.substr(equals + 1));
}

CORE_REGISTER(DataNode) {
    b.field("name", &DataNode::name);
    b.field("children", &DataNode::children);
    b.field("values", &DataNode::values);
    b.field("indent", &DataNode::indent);
}

}  // namespace qor::data
