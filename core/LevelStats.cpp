/*
 * Gathers visit and restart counts per level and saves them as a text report. Scan has to run
 * before Merge, because Merge adds to records already listed and drops what matches none. Write
 * formats the records, saves them under a free time-stamped name and then prunes the folder.
 */
#include "core/LevelStats.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>

#include "core/GamePath.h"
#include "core/ReplaceFile.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> RegularFiles(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // With an error code the iterator does not throw: a folder that cannot be opened yields an
    // empty list.
    fs::directory_iterator entry(ResolveGamePath(folder), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code typeError;
        if (entry->is_regular_file(typeError)) {
            files.push_back(entry->path());
        }
    }
    // Directory order is unspecified, so sorting gives the records and the pruning a stable order.
    std::sort(files.begin(), files.end());
    return files;
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[80] = {};
    std::strftime(text, sizeof(text), "%d-%m-%Y %H%M%S", &local);
    return text;
}

} // namespace

void LevelStats::Scan(const std::string& folder) {
    for (const fs::path& file : RegularFiles(folder)) {
        records_.push_back({file.filename().string(), 0, 0, ""});
    }
}

void LevelStats::Merge(const LevelStatRecord& record) {
    const std::size_t slash = record.name.find_last_of('/');
    if (record.name.empty() || slash == std::string::npos) {
        return;
    }
    // Levels are listed by bare file name, so "Levels/a.txt" is looked up as "a.txt"; a name
    // without a slash was refused above.
    const std::string key = record.name.substr(slash + 1);
    for (LevelStatRecord& listed : records_) {
        if (listed.name.find(key) != std::string::npos) {
            // Counts accumulate over merges, while the time is replaced, leaving that of the
            // latest one.
            listed.visited += record.visited;
            listed.restarted += record.restarted;
            listed.timeSpent = record.timeSpent;
            return;
        }
    }
}

std::string LevelStats::FileText() const {
    std::string text;
    for (const LevelStatRecord& record : records_) {
        text += record.name + "\n";
        text += std::string(record.name.size(), '=') + "\n";
        text += "# of times Visited: " + std::to_string(record.visited) + "\n";
        text += "# of times Restarted: " + std::to_string(record.restarted) + "\n";
        text += "Time Spent: " + record.timeSpent + "\n";
        text += "\n\n";
    }
    return text + "\n";
}

bool LevelStats::IsStatsFileName(const std::string& name) {
    // Prefix and suffix take 10 characters, so "stats_.txt" fails and "stats_a.txt" passes. The
    // length test comes first because size() - 4 would wrap around on a shorter name.
    return name.size() > 10 && name.compare(0, 6, "stats_") == 0 && name.compare(name.size() - 4, 4, ".txt") == 0;
}

std::string LevelStats::FreeFileName(const std::string& folder) {
    const std::string stem = ResolveGamePath(folder + "/stats_" + LocalTimeStamp());
    std::string name = stem + ".txt";
    std::error_code error;
    // The stamp resolves to seconds, so a second report within the same second needs a suffix. An
    // error from exists counts as not taken and ends the loop.
    for (int copy = 2; fs::exists(name, error); ++copy) {
        name = stem + "_" + std::to_string(copy) + ".txt";
    }
    return name;
}

std::string LevelStats::Write(const std::string& folder, std::string* why) {
    std::error_code error;
    fs::create_directories(ResolveGamePath(folder), error);
    std::string path = FreeFileName(folder);
    if (!WriteFileReplacing(path, FileText(), why)) {
        path.clear();
    }
    // Runs after a failed write too. One call adds at most one report and removes at most one: a
    // folder with 5 goes to 6 and back to 5, while one with 8 stays at 8.
    Prune(folder);
    return path;
}

void LevelStats::Prune(const std::string& folder) {
    std::optional<fs::path> oldest;
    fs::file_time_type oldestTime{};
    std::size_t count = 0;
    for (const fs::path& file : RegularFiles(folder)) {
        if (!IsStatsFileName(file.filename().string())) {
            continue;
        }
        std::error_code error;
        const fs::file_time_type written = fs::last_write_time(file, error);
        if (error) {
            continue;
        }
        ++count;
        // The strict comparison keeps the first file in name order when write times are equal.
        if (!oldest || written < oldestTime) {
            oldest = file;
            oldestTime = written;
        }
    }
    if (count > kKeptFiles && oldest) {
        std::error_code error;
        fs::remove(*oldest, error);
    }
}
