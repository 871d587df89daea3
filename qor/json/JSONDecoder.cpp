#include "qor/json/JSONDecoder.h"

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

void JSONDecoder::construct(std::string text, bool strictMode) {
    strict = strictMode;
    tokenizer = JSONTokenizer::create(std::move(text), strictMode);
    nextToken();
    value = parseValue();
    if (strict) {
        nextToken();
        if (token) fail("Unexpected characters left in input stream!");
    }
}

const std::optional<JSONToken>& JSONDecoder::nextToken() {
    token = tokenizer->getNextToken();
    return token;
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
    auto object = std::make_shared<core::DynMap>();
    nextToken();
    if (requireToken().type == T::tRIGHT_BRACE) return buildObject(object);
    if (!strict && at(T::tCOMMA)) {
        nextToken();
        if (requireToken().type == T::tRIGHT_BRACE) return buildObject(object);
        failWithToken("Leading commas are not supported.  Expecting '}' but found ");
    }
    for (;;) {
        if (requireToken().type != T::tSTRING) failWithToken("Expecting string but found ");
        std::string name = token->value.str();
        nextToken();
        if (requireToken().type != T::tCOLON) failWithToken("Expecting : but found ");
        nextToken();
        object->set(name, parseValue());
        nextToken();
        if (requireToken().type == T::tRIGHT_BRACE) return buildObject(object);
        if (!at(T::tCOMMA)) failWithToken("Expecting } or , but found ");
        nextToken();
        if (!strict && at(T::tRIGHT_BRACE)) return buildObject(object);
    }
}

core::Dynamic JSONDecoder::buildObject(const std::shared_ptr<core::DynMap>& object) {
    const core::Dynamic* proto = object->find("proto");
    if (!proto || proto->isNull()) return core::Dynamic(object);
    std::shared_ptr<core::Object> instance = core::Registry::make(proto->toString());
    if (!instance) {
        CORE_TRACE("invalid class");
        return {};
    }
    for (const std::string& name : instance->getFields()) {
        if (const core::Dynamic* member = object->find(name)) core::setField(*instance, name, *member);
    }
    return core::Dynamic(instance);
}

CORE_REGISTER(JSONDecoder) {
    b.field("strict", &JSONDecoder::strict);
    b.field("value", &JSONDecoder::value);
    b.field("tokenizer", &JSONDecoder::tokenizer);
}

}  // namespace qor::json
