/*
 * Runs the built-in self-tests in an empty scratch folder and compares the report files they write
 * with what is expected. The fixture makes that folder the working directory, because the reports
 * go to paths relative to it, and ReportLines then takes the lines between the banners.
 */
#include "selftest/SelfTests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The lines between the start and end banners of a report.
std::vector<std::string> ReportLines(const fs::path& path) {
    // A report that was never written reads as no lines, so the tests fail on their comparison and
    // not here.
    std::ifstream in(path);
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "=============== START LOGGING ===============") {
            inside = true;
        } else if (line == "=============== END LOGGING ===============") {
            inside = false;
        } else if (inside) {
            lines.push_back(line);
        }
    }
    return lines;
}

class SelfTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        // The process id keeps test processes that run at the same time apart; a folder left by an
        // earlier process with the same id is cleared first.
        root_ = fs::temp_directory_path() / ("kestrune_selftest_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::current_path(root_);
    }
    void TearDown() override {
        // Leave the folder before deleting it, or the process would be left in a working directory
        // that no longer exists.
        fs::current_path(previous_);
        fs::remove_all(root_);
    }

    fs::path previous_;
    fs::path root_;
};

} // namespace

TEST_F(SelfTestFolder, MathsReportsPassEveryCheckInCreatedLogFolder) {
    RunVector2DTests();
    RunMatrixTests();
    const std::vector<std::string> vectors = ReportLines("SaveFile/Log/TestVector2D.txt");
    const std::vector<std::string> matrices = ReportLines("SaveFile/Log/TestMatrices.txt");
    // The counts are asserted, not just expected, because front() and back() below need a filled
    // vector. They also catch a check that silently drops out of the report.
    ASSERT_EQ(vectors.size(), 18u);
    ASSERT_EQ(matrices.size(), 14u);  // one line per check of the matrix table
    EXPECT_EQ(vectors.front(), "Vec2Set: \t\tPass");
    EXPECT_EQ(matrices.back(), "Mtx33Inverse: \t\tPass");
    for (const auto* report : {&vectors, &matrices}) {
        for (const std::string& line : *report) {
            EXPECT_EQ(line.substr(line.size() - 4), "Pass") << line;
        }
    }
}

TEST_F(SelfTestFolder, GameStateWalkTracesEveryCallWithoutWindowFocus) {
    RunGameStateTest();
    std::vector<std::string> expected = {"System Initialized", "Level1::Level1 Construction",
                                         "Level1::Init\t\t\t*Note: Level should end after 3 iterations"};
    // Level1 counts down 2, 1, 0. At 0 the update builds Level2, yet Level1 still draws once more
    // before its cleanup, so the switch happens between frames.
    for (int counter : {2, 1, 0}) {
        expected.push_back("Level1::HandleEvents");
        expected.push_back("Level1::Update\t\t\tCounter number: " + std::to_string(counter));
        if (counter == 0) {
            expected.push_back("Level2::Level2 Construction");
        }
        expected.push_back("Level1::Draw");
    }
    // Level2 pauses at counter 4, again after finishing that frame's draw. PauseGame lives for one
    // frame, and Level2 gets Resume without a second Init.
    const std::vector<std::string> middle = {
        "Level1::Cleanup",
        "Level2::Init\t\t\t*Note: Level will be paused and end after 6 iterations",
        "Level2::HandleEvents", "Level2::Update\t\t\tCounter number: 5", "Level2::Draw",
        "Level2::HandleEvents", "Level2::Update\t\t\tCounter number: 4", "PauseGame::PauseGame Construction",
        "Level2::Draw", "Level2::Pause", "PauseGame::Init", "PauseGame::HandleEvents", "PauseGame::Update",
        "PauseGame::Draw", "PauseGame::Cleanup", "Level2::Resume"};
    expected.insert(expected.end(), middle.begin(), middle.end());
    // The countdown goes on at 3 after the pause, which shows that Level2 kept its state: 5 and 4
    // before, 3 to 0 after, six updates in all.
    for (int counter : {3, 2, 1, 0}) {
        expected.push_back("Level2::HandleEvents");
        expected.push_back("Level2::Update\t\t\tCounter number: " + std::to_string(counter));
        expected.push_back("Level2::Draw");
    }
    expected.push_back("Level2::Cleanup");
    expected.push_back("System End");
    EXPECT_EQ(ReportLines("SaveFile/Log/TestGameStates.txt"), expected);
}
