#include "ToolCommandLine.h"

#include <cstdio>
#include <exception>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "ToolError.h"

namespace {

void keepFreedMemory() {
#if defined(__GLIBC__)
    // A tool makes and drops canvases of many megabytes one picture after another. Kept in the
    // heap, a freed canvas is the next one's memory; left to the allocator, each would be
    // mapped fresh from the system and filled page by page, a third of a painter's time.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

}  // namespace

int ToolCommandLine::run(const char* tool, int argc, char** argv, const std::function<int(ToolCommandLine&)>& body) {
    keepFreedMemory();
    try {
        ToolCommandLine args(argc, argv);
        return body(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", tool, e.what());
        return 1;
    }
}

bool ToolCommandLine::next() {
    if (started_) ++at_;
    started_ = true;
    return at_ < args_.size();
}

std::string ToolCommandLine::value() {
    if (at_ + 1 >= args_.size()) throw ToolError(option() + " needs a value");
    return args_[++at_];
}

void ToolCommandLine::unknown() const { throw ToolError("unknown argument " + option()); }
