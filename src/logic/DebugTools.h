#pragma once
// The game's tracing aids: the call-stack trace and two per-frame hooks that do nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Dynamic.h"
#include "core/Object.h"

namespace logic {

class DebugTools : public core::Object {
public:
    CORE_CLASS(DebugTools, "logic.DebugTools", core::Object)

    // One call-stack entry that has a source position: the function and the line.
    struct StackEntry {
        std::string function;
        int line = 0;
    };

    static inline std::shared_ptr<core::DynMap> debugVariables = std::make_shared<core::DynMap>();
    static inline std::shared_ptr<core::DynMap> perFrameTraceItems = std::make_shared<core::DynMap>();

    // Writes each entry of the call stack as [function, line], then the empty text. The
    // program keeps no stack record, so only the closing empty text is written unless a
    // test provides the stack.
    static void traceCallStack();
    static void perFrameTrace(const std::string&, const core::Dynamic&) {}
    static void updateInfoText() {}

    static inline std::function<std::vector<StackEntry>()> callStack;
};

}  // namespace logic
