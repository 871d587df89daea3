#pragma once
// A content tool's command line, read option by option ("--recipe FILE", "--rotate"), and
// the tool's main around it: whatever the tool throws ends it with "NAME: message" on
// standard error and status 1.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class ToolCommandLine {
public:
    ToolCommandLine(int argc, char** argv) : args_(argv + 1, argv + argc) {}

    static int run(const char* tool, int argc, char** argv, const std::function<int(ToolCommandLine&)>& body);

    bool next();                                       // to the next argument; false after the last
    const std::string& option() const { return args_[at_]; }  // the current argument
    std::string value();                               // the argument after the current one
    [[noreturn]] void unknown() const;                 // the current argument is no option of the tool

private:
    std::vector<std::string> args_;
    std::size_t at_ = 0;
    bool started_ = false;
};
