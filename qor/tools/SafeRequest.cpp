/*
 * Runs one download from start to callback. construct ties the loader's two events to the request
 * and starts loading; the event that arrives leads to complete or fail. Both remove the listeners,
 * then set the result fields, and call finishFunc last, so the callback sees a settled request.
 */
#include "qor/tools/SafeRequest.h"

#include "core/Trace.h"
#include "platform/Event.h"

namespace qor::tools {

std::shared_ptr<SafeRequest> SafeRequest::create(const std::string& url, std::function<void()> finishFunc) {
    auto request = std::make_shared<SafeRequest>();
    request->construct(url, std::move(finishFunc));
    return request;
}

void SafeRequest::construct(const std::string& url, std::function<void()> callback) {
    finishFunc = std::move(callback);
    loader = platform::URLLoader::create();
    // The request owns the loader, so listeners holding the request strongly would keep both alive
    // in a cycle. Once the caller drops the request, a late event finds nothing to lock.
    std::weak_ptr<SafeRequest> weak = self<SafeRequest>();
    loader->addEventListener(platform::Event::COMPLETE, [weak](const platform::Event&) {
        if (auto request = weak.lock()) request->complete();
    });
    loader->addEventListener(platform::Event::IO_ERROR, [weak](const platform::Event& e) {
        if (auto request = weak.lock()) request->fail(e.text);
    });
    // Loading starts after both listeners are in place, so neither outcome can be missed.
    loader->load(platform::URLRequest(url));
}

void SafeRequest::stopListening() {
    loader->removeEventListeners(platform::Event::COMPLETE);
    loader->removeEventListeners(platform::Event::IO_ERROR);
}

void SafeRequest::complete() {
    stopListening();
    data = loader->takeData();
    finished = true;
    if (finishFunc) finishFunc();
}

void SafeRequest::fail(const std::string& why) {
    stopListening();
    CORE_TRACE("request failed: " + why);
    data.clear();
    failed = true;
    if (finishFunc) finishFunc();
}

CORE_REGISTER(SafeRequest) {
    b.field("finishFunc", &SafeRequest::finishFunc);
    b.field("finished", &SafeRequest::finished);
    b.field("data", &SafeRequest::data);
    b.field("cancelled", &SafeRequest::cancelled);
    b.field("failed", &SafeRequest::failed);
}

}  // namespace qor::tools
