/*
 * Runs the level statistics over real files in a temporary folder. Scan decides which levels have
 * a record, Merge adds visits to those records, FileText lays them out, and Write saves a new file
 * and drops the oldest beyond five. Files are given chosen ages, so the pruning can be checked
 * without waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "core/LevelStats.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder of its own.
class StatsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. The closing slash
        // matters because file names are appended directly.
        folder_ = (fs::temp_directory_path() / ("kestrune_stats_" + std::to_string(::getpid()))).string() + "/";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Touch(const std::string& name, int ageSeconds) const {
        std::ofstream(folder_ + name) << name;
        fs::last_write_time(folder_ + name, fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    std::string folder_;
};

} // namespace

TEST_F(StatsFolder, ScanListsFilesInNameOrderWithoutFolders) {
    Touch("Level2.xml", 0);
    Touch("Level1.xml", 0);
    fs::create_directories(folder_ + "Old");
    LevelStats stats;
    stats.Scan(folder_);
    // Scanning a folder that does not exist leaves the records of the first scan in place.
    stats.Scan("SaveFile/NoSuchFolder/");
    ASSERT_EQ(stats.Records().size(), 2u);
    EXPECT_EQ(stats.Records()[0].name, "Level1.xml");
    EXPECT_EQ(stats.Records()[1].name, "Level2.xml");
}

TEST_F(StatsFolder, MergedVisitsAreWrittenInTheFileLayout) {
    Touch("Level1.xml", 0);
    Touch("Level2.xml", 0);
    LevelStats stats;
    stats.Scan(folder_);
    // A visit finds its record by the file name behind the folders. The counts add up, 1 + 1
    // visits and 1 + 0 restarts, while the time is replaced, so 12.25s remains.
    stats.Merge({"SaveFile/AlphaLevels/Level2.xml", 1, 1, "3.5s"});
    stats.Merge({"SaveFile/AlphaLevels/Level2.xml", 1, 0, "12.25s"});
    // Level7 was not scanned and gets no record. The bare name after it, without a folder, leaves
    // Level1 at 0.
    stats.Merge({"SaveFile/Level7.xml", 4, 4, "1s"});
    stats.Merge({"Level1.xml", 4, 4, "1s"});
    EXPECT_EQ(stats.FileText(),
              "Level1.xml\n==========\n# of times Visited: 0\n# of times Restarted: 0\nTime Spent: \n\n\n"
              "Level2.xml\n==========\n# of times Visited: 2\n# of times Restarted: 1\nTime Spent: 12.25s\n\n\n"
              "\n");
}

TEST_F(StatsFolder, WritesNewFilesAndPrunesOnlyTheOldestStatisticsFile) {
    for (int i = 0; i < 5; ++i) {
        // Ages run against the names: 04 is the oldest at 104 seconds, so pruning by name would
        // remove the wrong file.
        Touch("stats_0" + std::to_string(i) + "-01-2026 101010.txt", 100 + i);
    }
    // These two are far older than the statistics files but do not fit their naming, so they have
    // to survive.
    Touch("notes.txt", 1000);
    Touch("stats.xml", 1000);
    LevelStats stats;
    const std::string first = stats.Write(folder_);
    const std::string second = stats.Write(folder_);
    ASSERT_FALSE(first.empty());
    // Two writes in the same second keep both files.
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
    // Five are kept: nothing more goes.
    stats.Prune(folder_);
    const std::set<std::string> names = Names();
    EXPECT_EQ(names.count("notes.txt"), 1u);
    EXPECT_EQ(names.count("stats.xml"), 1u);
    // Each write left six statistics files and removed the oldest of them.
    EXPECT_EQ(names.count("stats_04-01-2026 101010.txt"), 0u);
    EXPECT_EQ(names.count("stats_03-01-2026 101010.txt"), 0u);
    EXPECT_EQ(names.count("stats_02-01-2026 101010.txt"), 1u);
    // The two unrelated files, plus 00, 01, 02 and the two just written.
    EXPECT_EQ(names.size(), 2u + 5u);
}
