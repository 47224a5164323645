#pragma once

#include <string>
#include <vector>

#include "core/LevelStatRecord.h"

// Per level file: visits and restarts of this run and the time of the last visit, written to a
// time-stamped file in the statistics folder at shutdown.
class LevelStats {
public:
    static constexpr const char* kLevelFolder = "SaveFile/AlphaLevels/";
    static constexpr const char* kStatsFolder = "SaveFile/Log/Stats/";
    static constexpr std::size_t kKeptFiles = 5;

    // One record per file of the folder, in name order; a missing folder adds nothing.
    void Scan(const std::string& folder);
    // Adds a scene's record into the first listed record whose name contains the scene file's name.
    void Merge(const LevelStatRecord& record);
    // Writes a new statistics file into the folder (created when missing) through a temporary file
    // and a rename, then prunes the folder. Answers the path written, empty when the file could not
    // be written (why tells the reason when given).
    std::string Write(const std::string& folder, std::string* why = nullptr);
    // Removes the statistics file with the oldest write time when the folder holds more than
    // kKeptFiles of them; other files are never touched.
    void Prune(const std::string& folder);

    const std::vector<LevelStatRecord>& Records() const { return records_; }
    // The text Write puts into the file.
    std::string FileText() const;
    // "stats_" + local time "%d-%m-%Y %H%M%S" + ".txt"; a name already taken gets "_2", "_3", ...
    static std::string FreeFileName(const std::string& folder);
    static bool IsStatsFileName(const std::string& name);

private:
    std::vector<LevelStatRecord> records_;
};
