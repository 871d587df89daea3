#pragma once
// Raised by the JSON writer for a value it cannot write: one that refers back to itself.

#include <stdexcept>

namespace qor::json {

class JSONEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qor::json
