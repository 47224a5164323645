#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The engine log's lines from the moment of construction on, without their time stamps.
class LogCapture {
public:
    LogCapture();

    // Level prefix, message and, for newline lines, "\n".
    std::vector<std::string> Lines() const;
    // Only the lines at the ERROR level.
    std::vector<std::string> ErrorLines() const;

private:
    std::size_t start_;
};
