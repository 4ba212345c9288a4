#pragma once

#include <stdexcept>
#include <string>

namespace orvo {

// The framework's exception class: its message is what the standard error box shows.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message) {}
    std::string message() const { return what(); }
};

// The system refused a resource (a notification icon, a window).
class OutOfResources : public Exception {
public:
    using Exception::Exception;
};

class IniFileError : public Exception {
public:
    using Exception::Exception;
};

} // namespace orvo
