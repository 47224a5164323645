/*
 * Cleans, checks and converts path text for file access. ResolveGamePath works on the text alone,
 * while RelativeToFolder compares canonical forms, so ".." and symbolic links are resolved before
 * containment is judged. IsInsideGameFolder uses both: text rules first, then the canonical check.
 */
#include "core/GamePath.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string ResolveGamePath(const std::string& path) {
    std::string resolved;
    resolved.reserve(path.size());
    for (char c : path) {
        const char slashed = c == '\\' ? '/' : c;
        if (slashed == '/' && !resolved.empty() && resolved.back() == '/') {
            continue;
        }
        resolved.push_back(slashed);
    }
    const std::string wrongCase = "Savefile";
    // Matches a whole first component: "Savefile/a.xml" is changed, "Savefiles/a.xml" is not.
    if (resolved.compare(0, wrongCase.size(), wrongCase) == 0 &&
        (resolved.size() == wrongCase.size() || resolved[wrongCase.size()] == '/')) {
        resolved.replace(0, wrongCase.size(), "SaveFile");
    }
    return resolved;
}

namespace {

// True when every component of base starts inner.
bool StartsWithComponents(const fs::path& inner, const fs::path& base) {
    auto innerPart = inner.begin();
    for (const fs::path& basePart : base) {
        if (basePart.empty()) {
            continue;  // the trailing empty component of "dir/"
        }
        // Whole components are compared, so "/game2/a" does not count as inside "/game", as a
        // plain text prefix would.
        if (innerPart == inner.end() || *innerPart != basePart) {
            return false;
        }
        ++innerPart;
    }
    return true;
}

bool Canonical(const fs::path& path, fs::path& out) {
    std::error_code error;
    // weakly_canonical accepts a path whose last parts do not exist, so a file that is yet to be
    // created can be checked.
    out = fs::weakly_canonical(fs::absolute(path, error), error);
    return !error;
}

} // namespace

bool RelativeToFolder(const std::string& path, const std::string& folder, std::string& out) {
    fs::path canonicalPath;
    fs::path canonicalFolder;
    if (path.empty() || !Canonical(path, canonicalPath) || !Canonical(folder, canonicalFolder) ||
        !StartsWithComponents(canonicalPath, canonicalFolder)) {
        // out keeps its old value on this path.
        return false;
    }
    out = canonicalPath.lexically_relative(canonicalFolder).generic_string();
    // The folder itself gives "." and is refused, though out has been written by then; callers
    // must go by the result.
    return !out.empty() && out != ".";
}

bool IsInsideGameFolder(const std::string& path, const std::string& folder) {
    const fs::path candidate(ResolveGamePath(path));
    // An absolute path would replace folder in the join below instead of extending it.
    if (candidate.empty() || candidate.is_absolute()) {
        return false;
    }
    for (const fs::path& part : candidate) {
        // Refuses "a/../b" as well, although it would stay inside.
        if (part == "..") {
            return false;
        }
    }
    std::string relative;
    // Covers what the text cannot show, such as a symbolic link that leads out of the folder.
    return RelativeToFolder((fs::path(folder) / candidate).string(), folder, relative);
}

bool IsPlainName(const std::string& name) {
    // Fixed ASCII ranges keep the answer independent of the locale.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::string ToForwardSlashes(const std::string& path) {
    std::string result = path;
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

std::string WideToPath(const wchar_t* path) {
    constexpr std::size_t kMaxPath = 260;
    // wcsnlen bounds the read, so a full array of 260 characters without a terminator is accepted.
    std::wstring bounded(path, wcsnlen(path, kMaxPath));
    // A wide character takes at most MB_LEN_MAX bytes, so the longest input fits together with its
    // terminator.
    char buffer[kMaxPath * MB_LEN_MAX + 1];
    const wchar_t* source = bounded.c_str();
    std::mbstate_t state{};
    const std::size_t length = std::wcsrtombs(buffer, &source, sizeof buffer - 1, &state);
    if (length == static_cast<std::size_t>(-1)) {
        return {};
    }
    buffer[length] = '\0';
    return ToForwardSlashes(buffer);
}

std::string GetExtension(const std::string& name) {
    // The last dot counts: "a.tar.gz" gives ".gz".
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string EnsureXmlExtension(const std::string& name) {
    const std::string extension = ".xml";
    const bool hasIt = name.size() >= extension.size() &&
                       name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
    // Case matters: "a.XML" becomes "a.XML.xml".
    return hasIt ? name : name + extension;
}

std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entry(ResolveGamePath(folder), error);
    // An error part way ends the loop, and the names read so far are still returned.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}
