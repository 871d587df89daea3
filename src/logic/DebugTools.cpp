#include "logic/DebugTools.h"

#include "core/Trace.h"

namespace logic {

void DebugTools::traceCallStack() {
    const core::TraceInfo where{"DebugTools", 0, "logic.DebugTools", "traceCallStack"};
    if (callStack) {
        for (const auto& entry : callStack()) {
            auto pair = std::make_shared<core::DynArray>();
            pair->push_back(entry.function);
            pair->push_back(entry.line);
            core::trace(core::Dynamic(pair), where);
        }
    }
    core::trace(core::Dynamic(""), where);
}

CORE_REGISTER(DebugTools) {
    b.property("debugVariables", +[](const DebugTools&) { return DebugTools::debugVariables; });
    b.property("perFrameTraceItems", +[](const DebugTools&) { return DebugTools::perFrameTraceItems; });
    b.method("traceCallStack", [](DebugTools&, const std::vector<core::Dynamic>&) { DebugTools::traceCallStack(); });
    b.method("perFrameTrace", [](DebugTools&, const std::vector<core::Dynamic>&) {});
    b.method("updateInfoText", [](DebugTools&, const std::vector<core::Dynamic>&) {});
}

}  // namespace logic
