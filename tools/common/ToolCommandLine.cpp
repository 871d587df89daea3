#include "ToolCommandLine.h"

#include <cstdio>
#include <exception>

#include "ToolError.h"

int ToolCommandLine::run(const char* tool, int argc, char** argv, const std::function<int(ToolCommandLine&)>& body) {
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
