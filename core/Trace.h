#pragma once
// The replaceable trace hook: every diagnostic message of the engine and the game goes
// through it. The shipped game replaces it by a hook that discards everything; tests and
// debug runs keep the default, which writes to standard error, or capture it.

#include <functional>
#include <string>
#include <vector>

#include "core/Dynamic.h"

namespace core {

struct TraceInfo {
    std::string fileName;  // without folder and extension
    int lineNumber = 0;
    std::string className;
    std::string methodName;
};

using TraceHook = std::function<void(const Dynamic& value, const TraceInfo& where)>;

void trace(const Dynamic& value, const TraceInfo& where = {});
void setTraceHook(TraceHook hook);
void resetTraceHook();  // back to the default (standard error)
void noTrace(const Dynamic& value, const TraceInfo& where);

TraceInfo makeTraceInfo(const char* file, int line, const char* method, const char* className = "");

// Collects every trace message while it lives, for tests.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    const std::vector<std::string>& messages() const { return messages_; }
    bool contains(const std::string& text) const;  // some message contains the text

private:
    std::vector<std::string> messages_;
    TraceHook previous_;
};

}  // namespace core

#define CORE_TRACE(value) ::core::trace((value), ::core::makeTraceInfo(__FILE__, __LINE__, __func__))
