#pragma once
// The one error type of the content tools: every bad input (a recipe typo, an unreadable
// picture, a frame that does not fit) ends the tool with this message and a failure code.

#include <stdexcept>
#include <string>

class ToolError : public std::runtime_error {
public:
    explicit ToolError(const std::string& message) : std::runtime_error(message) {}
};
