#pragma once

#include <cstddef>
#include <filesystem>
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
    // How many of the lines contain the text.
    int CountContaining(const std::string& text) const;

private:
    std::size_t start_;
};

// The lines of a written log file, without their time stamps and line ends.
std::vector<std::string> ReadLogFileLines(const std::filesystem::path& path);
