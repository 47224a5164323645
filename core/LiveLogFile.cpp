/*
 * Holds the log file open during the run and flushes after each text. Header, lines and footer all
 * go through Give, which needs an open file. When a write fails, Give closes the file and nulls
 * the pointer, which turns later appends into no-ops.
 */
#include "core/LiveLogFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "core/LogFile.h"

LiveLogFile::LiveLogFile(std::string path) : path_(std::move(path)) {}

LiveLogFile::~LiveLogFile() { Close(); }

bool LiveLogFile::Open() {
    Close();
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    file_ = std::fopen(path_.c_str(), "wb");
    if (file_ == nullptr) {
        failure_ = std::strerror(errno);
        return false;
    }
    failure_.clear();
    return Give(LogFileHeader());
}

bool LiveLogFile::Give(const std::string& text) {
    if (std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fflush(file_) == 0) {
        return true;
    }
    // Read before fclose, which may change errno.
    failure_ = std::strerror(errno);
    std::fclose(file_);
    file_ = nullptr;
    return false;
}

bool LiveLogFile::Append(const std::string& text) { return file_ == nullptr || Give(text); }

void LiveLogFile::Close() {
    // A failed Give has already closed the file, so fclose must run only after success.
    if (file_ != nullptr && Give(LogFileFooter())) {
        std::fclose(file_);
        file_ = nullptr;
    }
}
