/*
 * Replaces a file by writing a temporary one and renaming it over the target. Once the temporary
 * file is open, each failure removes it and passes on the system's reason.
 */
#include "core/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

bool Fail(std::string* why, const std::string& reason) {
    if (why != nullptr) {
        *why = reason;
    }
    return false;
}

std::string SystemReason() { return std::strerror(errno); }

// Marked read-only (no write permission for anyone), or not writable by this process. The rename
// would replace such a file all the same, since only its folder's permission counts for that.
bool IsReadOnly(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A missing file is not read-only, so new files can be created.
    if (error || !fs::exists(status)) {
        return false;
    }
    const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // The permission bits are tested as well, because access grants root writing even where nobody
    // has the permission.
    return (status.permissions() & writable) == fs::perms::none || ::access(path.c_str(), W_OK) != 0;
}

} // namespace

bool WriteFileReplacing(const std::string& path, const std::string& text, std::string* why) {
    if (IsReadOnly(path)) {
        return Fail(why, "the file is read-only");
    }
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        return Fail(why, SystemReason());
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Taken before fclose and remove, which may overwrite errno.
    const std::string writeReason = written ? std::string() : SystemReason();
    // fclose comes first in the condition so that it runs even after a failed write. It flushes
    // buffered data, so a full disk may show only here.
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
