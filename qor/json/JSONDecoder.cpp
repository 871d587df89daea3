#include "qor/json/JSONDecoder.h"

#include <algorithm>

#include "core/Trace.h"

namespace qor::json {

namespace {

// Counts one level of nesting while an array or object is being read.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

}  // namespace

std::shared_ptr<JSONDecoder> JSONDecoder::create(std::string text, bool strictMode) {
    auto d = std::make_shared<JSONDecoder>();
    d->construct(std::move(text), strictMode);
    return d;
}

void JSONDecoder::construct(std::string text, bool strictMode, std::vector<std::string> onlyClassNames) {
    strict = strictMode;
    onlyClasses = std::move(onlyClassNames);
    tokenizer = JSONTokenizer::create(std::move(text), strictMode);
    nextToken();
    value = parseValue();
    if (strict) {
        nextToken();
        if (token) fail("Unexpected characters left in input stream!");
    }
}

const std::optional<JSONToken>& JSONDecoder::nextToken() {
    if (!token) token.emplace();
    if (!tokenizer->nextTokenInto(*token)) token.reset();
    return token;
}

bool JSONDecoder::nextName(Members& members, std::size_t count) {
    if (count == members.size()) members.emplace_back();
    if (tokenizer->readNameInto(members[count].first)) return true;
    nextToken();
    return false;
}

// Text that ends inside an array or object (a "save.dat" cut short) is an error like any
// other malformed text, never a read through a missing token.
const JSONToken& JSONDecoder::requireToken() {
    if (!token) fail("Unexpected end of input");
    return *token;
}

void JSONDecoder::failWithToken(const std::string& message) const { fail(message + token->value.toString()); }

core::Dynamic JSONDecoder::parseValue() {
    using T = JSONTokenType;
    switch (requireToken().type) {
        case T::tLEFT_BRACE: return parseObject();
        case T::tLEFT_BRACKET: return parseArray();
        case T::tSTRING:
        case T::tNUMBER:
        case T::tTRUE:
        case T::tFALSE: return std::move(token->value);  // the token is replaced next anyway
        case T::tNULL: return {};
        case T::tNAN:
            if (!strict) return token->value;
            [[fallthrough]];
        default: failWithToken("Unexpected ");
    }
}

core::Dynamic JSONDecoder::parseArray() {
    using T = JSONTokenType;
    DepthGuard guard(depth_);
    if (depth_ > kMaxDepth) fail("Nesting too deep");
    auto list = std::make_shared<core::DynArray>();
    nextToken();
    if (requireToken().type == T::tRIGHT_BRACKET) return list;
    if (!strict && at(T::tCOMMA)) {
        nextToken();
        if (requireToken().type == T::tRIGHT_BRACKET) return list;
        failWithToken("Leading commas are not supported.  Expecting ']' but found ");
    }
    for (;;) {
        list->push_back(parseValue());
        nextToken();
        if (requireToken().type == T::tRIGHT_BRACKET) return list;
        if (!at(T::tCOMMA)) failWithToken("Expecting ] or , but found ");
        nextToken();
        if (!strict && at(T::tRIGHT_BRACKET)) return list;
    }
}

core::Dynamic JSONDecoder::parseObject() {
    using T = JSONTokenType;
    DepthGuard guard(depth_);
    if (depth_ > kMaxDepth) fail("Nesting too deep");
    if (members_.size() < static_cast<std::size_t>(depth_)) members_.resize(static_cast<std::size_t>(depth_));
    Members& members = members_[static_cast<std::size_t>(depth_ - 1)];
    std::size_t count = 0;
    // Each name goes straight into its slot, whose text keeps its room from object to object.
    bool named = nextName(members, count);
    if (!named) {
        if (requireToken().type == T::tRIGHT_BRACE) return finishObject(members, count);
        if (!strict && at(T::tCOMMA)) {
            nextToken();
            if (requireToken().type == T::tRIGHT_BRACE) return finishObject(members, count);
            failWithToken("Leading commas are not supported.  Expecting '}' but found ");
        }
    }
    for (;;) {
        if (!named) {
            requireToken();
            failWithToken("Expecting string but found ");
        }
        core::Dynamic& value = members[count++].second;
        nextToken();
        if (requireToken().type != T::tCOLON) failWithToken("Expecting : but found ");
        nextToken();
        value = parseValue();
        nextToken();
        if (requireToken().type == T::tRIGHT_BRACE) return finishObject(members, count);
        if (!at(T::tCOMMA)) failWithToken("Expecting } or , but found ");
        named = nextName(members, count);
        if (!named && !strict && at(T::tRIGHT_BRACE)) return finishObject(members, count);
    }
}

namespace {

// Members in text order: the decoder's lists and a plain object's entries alike.
using MemberList = std::vector<std::pair<std::string, core::Dynamic>>;

// The value of the last member of that name among the first `count`, or none.
const core::Dynamic* findMember(const MemberList& members, std::size_t count, std::string_view name) {
    for (std::size_t i = count; i-- > 0;)
        if (members[i].first == name) return &members[i].second;
    return nullptr;
}

// The instance named by "proto", filled from the members its saved list names; null for
// a class the registry does not know.
core::Dynamic makeInstance(const core::Dynamic& proto, const MemberList& members, std::size_t count) {
    std::shared_ptr<core::Object> instance =
        proto.isString() ? core::Registry::make(proto.str()) : core::Registry::make(proto.toString());
    if (!instance) {
        CORE_TRACE("invalid class");
        return {};
    }
    const core::ClassInfo& cls = instance->getClass();
    const std::vector<std::string>& names = instance->getFields();
    const auto* fields = cls.savedFieldInfos(names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const core::Dynamic* member = findMember(members, count, names[i]);
        if (!member) continue;
        const core::FieldInfo* info = fields ? (*fields)[i] : cls.findField(names[i]);
        if (info && info->set) info->set(*instance, *member);
    }
    return core::Dynamic(instance);
}

}  // namespace

// Members read into the level's list become a plain object, or the instance their "proto"
// names; the list is cleared of values (not of its room) for the next object.
core::Dynamic JSONDecoder::finishObject(Members& members, std::size_t count) {
    core::Dynamic result;
    const core::Dynamic* proto = findMember(members, count, "proto");
    if (proto && !proto->isNull()) {
        if (!onlyClasses.empty()) {
            const core::ClassInfo* named = core::Registry::find(proto->isString() ? proto->str() : proto->toString());
            const bool allowed = named && std::any_of(onlyClasses.begin(), onlyClasses.end(),
                                                      [named](const std::string& name) { return named->isA(name); });
            if (!allowed) fail("Not a class that may be read here: " + proto->toString());
        }
        result = makeInstance(*proto, members, count);
    } else {
        auto object = std::make_shared<core::DynMap>();
        for (std::size_t i = 0; i < count; ++i) object->set(members[i].first, std::move(members[i].second));
        result = core::Dynamic(std::move(object));
    }
    for (std::size_t i = 0; i < count; ++i) members[i].second = core::Dynamic();
    return result;
}

core::Dynamic JSONDecoder::buildObject(const std::shared_ptr<core::DynMap>& object) {
    const auto& entries = object->entries();
    const core::Dynamic* proto = object->find("proto");
    if (!proto || proto->isNull()) return core::Dynamic(object);
    return makeInstance(*proto, entries, entries.size());
}

CORE_REGISTER(JSONDecoder) {
    b.field("strict", &JSONDecoder::strict);
    b.field("value", &JSONDecoder::value);
    b.field("tokenizer", &JSONDecoder::tokenizer);
}

}  // namespace qor::json
