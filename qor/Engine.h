#pragma once
// The engine as a whole. Its classes, and the game's, keep their shared state in statics
// (the machine, the sound and font registries, the sheets, the caches, the game's tables);
// each registers its own reset where it is defined (core/StaticReset.h). reset() runs
// every one of them, so a test, or anything else that runs the engine twice in one process,
// begins from a clean engine. The platform below is not touched: it is opened and closed
// on its own (platform::Lib).

namespace qor {

class Engine {
public:
    Engine() = delete;

    static void reset();
};

}  // namespace qor
