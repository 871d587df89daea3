/*
 * Sends each traced value to one replaceable process-wide hook, at first a printer to standard
 * error. TraceCapture puts its own hook in place and restores the earlier one when destroyed, so
 * nested captures must end in reverse order.
 */
#include "core/Trace.h"

#include <cstdio>

#include "core/StaticReset.h"

namespace core {

namespace {

void defaultHook(const Dynamic& value, const TraceInfo& where) {
    if (where.fileName.empty()) std::fprintf(stderr, "%s\n", value.toString().c_str());
    else std::fprintf(stderr, "%s:%d: %s\n", where.fileName.c_str(), where.lineNumber, value.toString().c_str());
}

TraceHook& hook() {
    static TraceHook h = defaultHook;
    return h;
}

}  // namespace

void trace(const Dynamic& value, const TraceInfo& where) {
    // Calling an empty std::function throws, so with an empty hook the message is dropped.
    if (hook()) hook()(value, where);
}

void setTraceHook(TraceHook h) { hook() = std::move(h); }
void resetTraceHook() { hook() = defaultHook; }
// The start-up silences the trace: a test that runs it must not silence the tests after it.
CORE_RESET(resetTraceHook);
void noTrace(const Dynamic&, const TraceInfo&) {}

TraceInfo makeTraceInfo(const char* file, int line, const char* method, const char* className) {
    std::string name = file ? file : "";
    auto slash = name.find_last_of("/\\");
    // The folder goes first, so that a dot in its name is not taken for the extension:
    // a.b/Trace.cpp becomes Trace.cpp, then Trace.
    if (slash != std::string::npos) name = name.substr(slash + 1);
    auto dot = name.find_last_of('.');
    if (dot != std::string::npos) name = name.substr(0, dot);
    return TraceInfo{name, line, className ? className : "", method ? method : ""};
}

TraceCapture::TraceCapture() : previous_(hook()) {
    // Messages caught here do not reach the previous hook.
    hook() = [this](const Dynamic& value, const TraceInfo&) { messages_.push_back(value.toString()); };
}

TraceCapture::~TraceCapture() { hook() = std::move(previous_); }

bool TraceCapture::contains(const std::string& text) const {
    for (const auto& m : messages_)
        if (m.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace core
