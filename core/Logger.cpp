#include "core/Logger.h"

#include <ctime>
#include <iostream>
#include <utility>

namespace {

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[90];
    std::strftime(buffer, sizeof buffer, "{ %d-%m-%Y %I:%M:%S }  ", &local);
    return buffer;
}

} // namespace

Logger::Logger(std::string folder)
    : file_(std::move(folder), "logfile.txt"),
      levels_({{0, ":: "}, {3, "SYSTEM:: "}, {2, "WARNING:: "}, {1, "ERROR:: "}, {4, "CRITICAL ERROR:: "}}) {}

void Logger::Append(bool newline, const std::string& message) {
    const std::string line = Timestamp() + message;
    std::cout << line;
    if (newline) {
        std::cout << '\n';
    }
    file_.Write(newline, line);
}
