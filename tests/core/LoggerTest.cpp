/*
 * Exercises the timestamped Logger and the plain LogFile against real files in a temporary folder.
 * A logged line is followed to the places it must reach: standard output, the history kept in
 * memory and the file on disk. The tests compare whole texts with regular expressions, so spacing
 * and line ends are part of what is fixed. Inner scopes matter here, since the closing banner is
 * expected only after the object has been destroyed.
 */
#include "core/LogFile.h"
#include "core/Logger.h"
#include "core/Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test its own folder, named after the process and the test, so that parallel runs do
// not meet. The Log folder below it is not created here: a logger has to make it itself.
class LoggerFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("kestrune_logger_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        folder_ = (root_ / "Log").string() + "/";
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    std::string folder_;
};

// A 12-hour clock with hours 01 to 12, followed by two spaces after the brace. The pattern is
// joined with the expected text of a line, so that text must be written as a regular expression
// too.
const std::string kStamp = R"(\{ \d\d-\d\d-\d{4} (0[1-9]|1[0-2]):\d\d:\d\d \}  )";

} // namespace

TEST_F(LoggerFolder, LineCarriesTimestampPrefixAndPiecesToStdoutAndHistory) {
    Logger logger(folder_);
    ::testing::internal::CaptureStdout();
    logger.Log(true, 1, "Could not find function!");
    logger.Log(true, 3, "Model Ctor elapsed: ", std::uint64_t{412});
    // With false as the first argument no newline is added, so history[2] ends right after its
    // last piece. The floats appear in default stream format, 2500000 as 2.5e+06, and true appears
    // as 1.
    logger.Log(false, 0, 0.1f, " ", 2500000.0f, " ", true, " ", Vector2D(0.5f, -2.0f), " ", -7, " ", 7u, " ",
               std::string("s"));
    // 9 is a kind without a prefix of its own: the line is still logged, with a placeholder that
    // has no space before the message.
    logger.Log(true, 9, "x");
    const std::string out = ::testing::internal::GetCapturedStdout();

    const auto& history = logger.GetHistory();
    ASSERT_EQ(history.size(), 4u);
    EXPECT_TRUE(std::regex_match(history[0], std::regex(kStamp + "ERROR:: Could not find function!\n")));
    EXPECT_TRUE(std::regex_match(history[1], std::regex(kStamp + "SYSTEM:: Model Ctor elapsed: 412\n")));
    EXPECT_TRUE(std::regex_match(history[2], std::regex(kStamp + ":: 0.1 2.5e\\+06 1 x= 0.5 y= -2 -7 7 s")));
    EXPECT_TRUE(std::regex_match(history[3], std::regex(kStamp + "Error: \\[ENUM NOT FOUND!\\]x\n")));
    EXPECT_EQ(out, history[0] + history[1] + history[2] + history[3]);
}

TEST_F(LoggerFolder, LinesReachTheFileAsTheyAreLoggedAndDestructionEndsItsFraming) {
    const std::string header = R"(DATE: \d\d-\d\d-\d{4} \d\d:\d\d:\d\d
=============== START LOGGING ===============
)";
    // The second line has no newline, so the stamp of the third follows directly after "joined".
    const std::string lines = kStamp + "WARNING:: first\n" + kStamp + ":: joined" + kStamp + ":: next\n";
    {
        Logger logger(folder_);
        logger.Log(true, 2, "first");
        logger.Log(false, 0, "joined");
        logger.Log(true, 0, "next");
        // A run killed here leaves these lines, without the closing banner.
        const std::string running = ReadAll(logger.FilePath());
        EXPECT_TRUE(std::regex_match(running, std::regex(header + lines))) << running;
    }
    const std::string text = ReadAll(folder_ + "logfile.txt");
    EXPECT_TRUE(std::regex_match(text, std::regex(header + lines + "=============== END LOGGING ===============\n")))
        << text;
    // The folder holds the log file and nothing else, so no temporary or backup file may be left
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(LoggerFolder, AnUnwritableFolderIsToldOnceOnStandardErrorAndInTheHistory) {
    fs::create_directories(root_);
    // A plain file already has the folder's name, so the folder cannot be created, whatever rights
    // the user running the test has.
    std::ofstream(root_ / "Log") << "a file where the folder should be";
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    // Both captures have to be running before this line, because the failure is already reported
    // during construction: it is the first history entry, ahead of "later line".
    Logger logger(folder_);
    logger.Log(true, 0, "later line");
    ::testing::internal::GetCapturedStdout();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    const std::string told = "The log file " + folder_ + "logfile.txt cannot be written (";
    // rfind with position 0 matches only at the very start, so nothing may be printed before the
    // message.
    EXPECT_EQ(errors.rfind(told, 0), 0u) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    ASSERT_EQ(logger.GetHistory().size(), 2u);
    EXPECT_NE(logger.GetHistory()[0].find("ERROR:: " + told), std::string::npos);
    EXPECT_NE(logger.GetHistory()[1].find(":: later line"), std::string::npos);
}

TEST_F(LoggerFolder, OneLongPieceIsCutToItsFirstKilobyteWithTheRestCounted) {
    ::testing::internal::CaptureStdout();
    Logger logger(folder_);
    // 50 MiB in a single piece, passed once as a std::string and once as a C string; both have to
    // be cut in the same way.
    const std::string path(50 * 1024 * 1024, 'a');
    logger.Log(true, 1, "Could not load texture ", path, " (missing)");
    logger.Log(true, 1, path.c_str());
    ::testing::internal::GetCapturedStdout();
    const std::string kept(Logger::kMaxQuoted, 'a');
    const std::string cut = kept + "... (" + std::to_string(path.size() - Logger::kMaxQuoted) + " more bytes)";
    const auto message = [&](std::size_t line) {
        const std::string& text = logger.GetHistory()[line];
        // Drops the timestamp by skipping past the first "}  ", which is three characters long.
        return text.substr(text.find("}  ") + 3);
    };
    EXPECT_EQ(message(0), "ERROR:: Could not load texture " + cut + " (missing)\n");
    EXPECT_EQ(message(1), "ERROR:: " + cut + "\n");
    // The limit applies to the file as well as to the history: two cut lines and the header stay
    // below 4 KiB.
    EXPECT_LT(fs::file_size(logger.FilePath()), 4096u);
}

TEST_F(LoggerFolder, SecondRunReplacesFirstAndEmptyRunHasOnlyFraming) {
    { Logger(folder_).Log(true, 0, "from the first run"); }
    { Logger empty(folder_); }
    const std::string text = ReadAll(folder_ + "logfile.txt");
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(DATE: [^\n]*
=============== START LOGGING ===============
=============== END LOGGING ===============
)"))) << text;
}

TEST_F(LoggerFolder, UnwritableFolderLeavesNoFileAndReportsFailure) {
    fs::create_directories(root_);
    std::ofstream(root_ / "Log") << "a file where the folder should be";
    LogFile report(folder_, "TestVector2D.txt");
    report.Write(true, "Vec2Set: \t\t", "Pass");
    // Unlike the Logger, which tells of the failure in its output, LogFile passes it on through
    // the return value.
    EXPECT_FALSE(report.WriteFile());
}

TEST_F(LoggerFolder, LogFileKeepsLinesWithoutTimestamps) {
    {
        LogFile report(folder_, "TestMatrices.txt");
        report.Write(true, "Mtx33Concat: \t\t", "Pass");
        // Nothing calls WriteFile() in this scope; the text read below is there once the
        // destructor has run. "tail" has no newline, so the end banner continues its line.
        report.Write(false, std::string("tail"));
    }
    const std::string text = ReadAll(folder_ + "TestMatrices.txt");
    EXPECT_NE(text.find("START LOGGING ===============\nMtx33Concat: \t\tPass\ntail=============== END"),
              std::string::npos)
        << text;
}

TEST(ModelLogger, ReachableWithoutStartUp) {
    ::testing::internal::CaptureStdout();
    Model::Instance()->GetLogger().Log(true, 1, "text");
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("ERROR:: text\n"), std::string::npos);
    EXPECT_EQ(Model::Instance(), Model::Instance());
}
