#pragma once
// Turns JSON text into values by recursive descent over the tokenizer's tokens. An object
// with a "proto" member becomes an instance of the class registered under that name, filled
// from the members its class lists in getFields; objects are built innermost first.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Object.h"
#include "qor/json/JSONToken.h"
#include "qor/json/JSONTokenizer.h"

namespace qor::json {

class JSONDecoder : public core::Object {
public:
    CORE_CLASS(JSONDecoder, "qor.json.JSONDecoder", core::Object)

    // Nesting deeper than this is refused: no saved object graph comes near it, and a
    // hostile text of a million "[" must not exhaust the stack.
    static constexpr int kMaxDepth = 512;

    // Parses the whole text at once; a malformed text raises a JSONParseError.
    static std::shared_ptr<JSONDecoder> create(std::string text, bool strict);
    void construct(std::string text, bool strict, std::vector<std::string> onlyClassNames = {});

    const core::Dynamic& getValue() const { return value; }

    bool strict = true;
    // When not empty, every object that names a class must name one of these classes or one
    // derived from them; any other class stops the reading before it is made.
    std::vector<std::string> onlyClasses;
    core::Dynamic value;
    std::shared_ptr<JSONTokenizer> tokenizer;
    std::optional<JSONToken> token;  // none once the text is used up

    // A plain object just read: unchanged, a typed instance, or null for an unknown class.
    static core::Dynamic buildObject(const std::shared_ptr<core::DynMap>& object);

private:
    // The members of an object being read, in text order (a name given twice appears
    // twice; the later one counts).
    using Members = std::vector<std::pair<std::string, core::Dynamic>>;

    const std::optional<JSONToken>& nextToken();
    // Reads a member name straight into the slot `count` of the level's list, or, when the
    // next token is no quoted text, that token as usual; true when a name was read.
    bool nextName(Members& members, std::size_t count);
    const JSONToken& requireToken();
    [[noreturn]] void fail(const std::string& message) const { tokenizer->parseError(message); }
    [[noreturn]] void failWithToken(const std::string& message) const;
    bool at(JSONTokenType type) const { return token && token->type == type; }

    core::Dynamic parseValue();
    core::Dynamic parseArray();
    core::Dynamic parseObject();
    core::Dynamic finishObject(Members& members, std::size_t count);

    int depth_ = 0;
    // One list of members per nesting level, kept from object to object so that reading
    // an object allocates nothing for its members; a deque, so deeper levels never move
    // the lists of the levels above.
    std::deque<Members> members_;
};

}  // namespace qor::json
