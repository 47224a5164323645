#include "core/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

bool Fail(std::string* why, const std::string& reason) {
    if (why != nullptr) {
        *why = reason;
    }
    return false;
}

std::string SystemReason() { return std::strerror(errno); }

} // namespace

bool WriteFileReplacing(const std::string& path, const std::string& text, std::string* why) {
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) {
        return Fail(why, "the file is read-only");
    }
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        return Fail(why, SystemReason());
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const std::string writeReason = written ? std::string() : SystemReason();
    if (std::fclose(file) != 0 || !written) {
        const std::string reason = written ? SystemReason() : writeReason;
        std::remove(temporary.c_str());
        return Fail(why, reason);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = SystemReason();
        std::remove(temporary.c_str());
        return Fail(why, reason);
    }
    return true;
}
