/*
 * Gives callers a set of static functions with empty bodies, or ones that return null, beside
 * colour constants and three shared pointers. No function here reads its arguments or touches the
 * pointers, so the calls can come in any order.
 */
#pragma once
// The entry points of on-screen debug drawing and assertions. This build draws nothing:
// every call is accepted and returns at once, so debug calls can stay in the code.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Dynamic.h"
#include "core/Object.h"
#include "qor/tools/Point.h"

namespace qor::game {
class Entity;
}

namespace qor {

class Debug : public core::Object {
public:
    CORE_CLASS(Debug, "qor.Debug", core::Object)

    static constexpr int COLOUR_RED = 0xFF0000;
    static constexpr int COLOUR_GREEN = 0x00FF00;
    static constexpr int COLOUR_BLUE = 0x0000FF;
    // Colours are 0xRRGGBB, so the mixed ones are sums: red 0xFF0000 plus green 0x00FF00 gives
    // 0xFFFF00.
    static constexpr int COLOUR_YELLOW = 0xFFFF00;
    static constexpr int COLOUR_CYAN = 0x00FFFF;
    static constexpr int COLOUR_MAGENTA = 0xFF00FF;
    static constexpr int COLOUR_WHITE = 0xFFFFFF;

    // These three start null and no method of this class fills them, so test them before use.
    static inline std::shared_ptr<core::DynMap> debugEntitys;
    static inline std::shared_ptr<core::DynMap> screenEntitys;
    static inline std::shared_ptr<core::Object> screenShape;

    using PointRef = std::shared_ptr<tools::Point>;
    using EntityRef = std::shared_ptr<game::Entity>;

    // A false condition has no effect here, but the caller still evaluates the arguments,
    // including building the message string.
    static void Assert(bool, const std::string&, const core::Dynamic& = {}) {}
    static void initialise(int, int) {}
    static void initialiseScreenDebug(const std::string&, int, int, const PointRef&) {}
    static void clearScreenDebug(const std::string&) {}
    static void drawRect(const std::string&, int, int, double, const PointRef&, const PointRef&) {}
    static void drawLine(const std::string&, int, int, double, const PointRef&, const PointRef&) {}
    static void drawLines(const std::string&, int, int, double, const std::vector<PointRef>&, bool, double = 0,
                          double = 0) {}
    // The literal default equals COLOUR_WHITE, which the registration in Debug.cpp passes for the
    // same parameter.
    static void drawCircle(const std::string&, double, double, int, int = 0xFFFFFF, double = 1.0) {}
    static void newCircle(double, double, int, const std::string&, const core::Dynamic&, double) {}
    static void newPoint(double, double, const std::string&, const core::Dynamic&) {}
    // Always null, as is getDebugEntity: a caller must check the result before using it.
    static EntityRef newDebugEntity(const std::string&) { return nullptr; }
    static EntityRef getDebugEntity(const std::string&) { return nullptr; }
    static void removeDebugEntity(const EntityRef&) {}
    static void removeDebugEntityWithKey(const std::string&) {}
};

}  // namespace qor
