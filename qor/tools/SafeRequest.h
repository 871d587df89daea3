#pragma once
// Fetches the text at an address and calls back once it has arrived (the version check,
// the account service). The caller keeps the request and reads `data` in the callback.
// A request that fails also calls back, with `data` empty, `finished` false and `failed`
// set, so a caller waiting for an answer is never left waiting.

#include <functional>
#include <memory>
#include <string>

#include "core/Object.h"
#include "platform/URLLoader.h"

namespace qor::tools {

class SafeRequest : public core::Object {
public:
    CORE_CLASS(SafeRequest, "qor.tools.SafeRequest", core::Object)

    // Starts the download at once, as a text GET.
    static std::shared_ptr<SafeRequest> create(const std::string& url, std::function<void()> finishFunc = {});
    void construct(const std::string& url, std::function<void()> finishFunc);

    std::function<void()> finishFunc;
    bool finished = false;
    std::string data;
    bool cancelled = false;
    bool failed = false;
    std::shared_ptr<platform::URLLoader> loader;

    virtual void complete();
    virtual void fail(const std::string& why);

private:
    void stopListening();
};

}  // namespace qor::tools
