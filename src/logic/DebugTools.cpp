/*
 * Sends each entry that the replaceable callStack function returns to core::trace as a pair, then
 * an empty text as the end mark. All state is static, so the reset hook puts it back to how the
 * program starts.
 */
#include "logic/DebugTools.h"

#include "core/StaticReset.h"
#include "core/Trace.h"

namespace logic {

CORE_RESET([] {
    DebugTools::debugVariables = std::make_shared<core::DynMap>();
    DebugTools::perFrameTraceItems = std::make_shared<core::DynMap>();
    // An empty function tests false in traceCallStack(), so a stack provided by one test does not
    // reach the next.
    DebugTools::callStack = nullptr;
});

void DebugTools::traceCallStack() {
    const core::TraceInfo where{"DebugTools", 0, "logic.DebugTools", "traceCallStack"};
    if (callStack) {
        for (const auto& entry : callStack()) {
            core::Dynamic pair = core::Dynamic::newArray();
            pair.push(core::Dynamic(entry.function));
            pair.push(core::Dynamic(entry.line));
            core::trace(pair, where);
        }
    }
    const core::Dynamic closing{std::string()};
    core::trace(closing, where);
}

CORE_REGISTER(DebugTools) {
    b.readOnlyStaticField("debugVariables", &DebugTools::debugVariables);
    b.readOnlyStaticField("perFrameTraceItems", &DebugTools::perFrameTraceItems);
    b.method("traceCallStack", &DebugTools::traceCallStack);
    b.method("perFrameTrace", &DebugTools::perFrameTrace);
    b.method("updateInfoText", &DebugTools::updateInfoText);
}

}  // namespace logic
