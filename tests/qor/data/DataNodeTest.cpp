/*
 * Checks how tab-indented text becomes a tree of named nodes, and how values are read back from
 * it. Text goes through tree(), which parses it into a root node, and shape() prints that root and
 * its descendants as one string, so a whole parse is compared with a single expectation. Lines
 * ending in a colon open children, and key=value lines fill the node whose depth matches their
 * tabs. Later tests look at single nodes: typed reads with fallbacks, lookup by name, and a file
 * made without bytes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Trace.h"
#include "qor/data/DataFile.h"

using qor::data::DataFile;
using qor::data::DataNode;

namespace {

std::shared_ptr<DataFile> tree(const std::string& text) { return DataFile::create(platform::ByteArray::fromString(text)); }

// The tree as text: "name{key=value;...}[child child ...]".
std::string shape(const DataNode& n) {
    std::string out = n.name + "{";
    // The expected strings depend on values coming out in the order they were read: name is
    // printed before after in the first case below.
    for (const auto& [k, v] : *n.values) out += k + "=" + v.str() + ";";
    out += "}";
    if (!n.children.empty()) {
        out += "[";
        for (std::size_t i = 0; i < n.children.size(); ++i) out.append(i ? " " : "").append(shape(*n.children[i]));
        out += "]";
    }
    return out;
}

}  // namespace

TEST(DataNode, IndentationInTabsPlacesEveryLine) {
    struct Case { const char* text; const char* shape; };
    // In the first case after=1 has one tab, so it closes stage and goes back to quest, although
    // reward=5 at two tabs came in between. In the case with ":" the bare colon makes a child with
    // an empty name, while "head: extra" neither ends in a colon nor holds an equals sign and is
    // dropped.
    const Case cases[] = {
        {"title=Haul\nquest:\n\tname=Q\n\tstage:\n\t\treward=5\n\tafter=1\nnext:\n",
         "Root{title=Haul;}[quest{name=Q;after=1;}[stage{reward=5;}] next{}]"},
        {"a=1\nhead:\nb=2\n", "Root{a=1;b=2;}[head{}]"},          // no tabs: every value is the root's
        {"head:\n\t\tx=1\n", "Root{}[head{}]"},                   // a skipped level is lost
        {"\tlost=1\nhead:\n\tkept=1\n", "Root{}[head{kept=1;}]"},  // deeper lines before any header
        {"  head:\n  x=1\n", "Root{  x=1;}[  head{}]"},           // spaces are no indentation
        {"head  :\n\t key = v\n", "Root{}[head  { key = v;}]"},    // blanks stay in names, keys and values
        {"a=1   # note\n", "Root{a=1   ;}"},
        {"head:\n\ta=1\n\n   \n# c\n\tb=2\n", "Root{}[head{a=1;b=2;}]"},  // blank lines do not close a child
        {":\nhead: extra\n", "Root{}[{}]"},
        {"a=1\ra=2\n", "Root{a=1a=2;}"},                          // a lone CR joins the two lines
        {"", "Root{}"},
        {"x:\n\ta=1\nx:\n\ta=2\n", "Root{}[x{a=1;} x{a=2;}]"},
    };
    for (const auto& c : cases) EXPECT_EQ(shape(*tree(c.text)), c.shape) << c.text;

    EXPECT_EQ(shape(*tree("q:\r\n\ta=1\r\n")), shape(*tree("q:\n\ta=1\n")));
}

TEST(DataNode, HeaderHoldingAnEqualsSignIsTracedAndStillAHeader) {
    // The capture has to exist before the text is parsed, since the message is written during
    // parsing.
    core::TraceCapture trace;
    auto root = tree("bad=x:\n\ta=1\n");
    EXPECT_TRUE(trace.contains("Bad data node line: bad=x:"));
    EXPECT_EQ(shape(*root), "Root{}[bad=x{a=1;}]");
}

TEST(DataNode, TypedReadsOfValues) {
    // Only the word false, in any letter case, reads as false; 0 and an empty value are true.
    // Numbers are read from the front, so 12.5kg gives 12.5 and " -3e2" gives -300. A value that
    // is present but not numeric gives NaN: the fallback is for absent keys only.
    auto root = tree("f=false\nF=FaLsE\nt=true\nn=0\ne=\nnum=12.5kg\nword=abc\nneg= -3e2\n");
    struct BoolCase { const char* key; bool value; };
    for (auto c : {BoolCase{"f", false}, {"F", false}, {"t", true}, {"n", true}, {"e", true}})
        EXPECT_EQ(root->getBool(c.key), c.value) << c.key;
    EXPECT_TRUE(root->getBool("absent", true));
    EXPECT_FALSE(root->getBool("absent"));

    EXPECT_EQ(root->getFloat("num"), 12.5);
    EXPECT_EQ(root->getFloat("neg"), -300);
    EXPECT_TRUE(std::isnan(root->getFloat("word")));
    EXPECT_EQ(root->getFloat("absent", 4), 4);

    EXPECT_EQ(root->getString("word"), "abc");
    EXPECT_EQ(root->getString("absent"), "");
    EXPECT_EQ(root->getString("absent", "dflt"), "dflt");
}

TEST(DataNode, ChildrenByNameAndIndentOfLines) {
    auto root = tree("x:\n\ta=1\nx:\n\ta=2\n");
    ASSERT_TRUE(root->getChild("x"));
    EXPECT_EQ(root->getChild("x")->getString("a"), "1");  // the first of two
    // The header x: stands at no tabs, and the node's indent is 1, the depth of the lines that
    // belong to it.
    EXPECT_EQ(root->getChild("x")->indent, 1);
    EXPECT_EQ(root->getChild("y"), nullptr);
    // Only the unbroken run of tabs at the start counts: the tab after the a is ignored, and a
    // leading space ends the count at 0.
    EXPECT_EQ(DataNode::getIdent("\t\t a\t"), 2);
    EXPECT_EQ(DataNode::getIdent("  \ta"), 0);

    std::vector<std::string> lines{"a=1 # gone", "b=2"};
    DataNode node;
    node.parseFromLines(lines);
    EXPECT_EQ(lines[0], "a=1 ");  // comments are cut off the caller's lines
}

TEST(DataFile, WithoutBytesStaysUnnamedAndEmpty) {
    auto empty = DataFile::create();
    EXPECT_EQ(empty->name, "");
    EXPECT_TRUE(empty->children.empty());
    // The line solo is neither header nor value, so it adds nothing, but parsing it still names
    // the node Root.
    auto root = tree("solo");
    EXPECT_EQ(root->name, "Root");
    EXPECT_TRUE(root->values->empty());
}
