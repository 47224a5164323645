#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Runs the built game, as a player would, in a scratch copy of game/ that is removed afterwards.
//
//   GameRun run;                                   // copies game/ into a temp folder
//   run.WriteFile("SaveFile/Config.xml", "...");   // optional changes to the copy
//   GameRun::Result result = run.Start({"--selftest"}, "3 quit\n");
//   EXPECT_EQ(result.exitStatus, 0);
//   run.ReadFile("SaveFile/Log/logfile.txt");
//
// The game runs with its working directory in the copy, KESTRUNE_HEADLESS=1 (unless headless is off),
// KESTRUNE_SCRIPT naming the script (when one is given), SDL_VIDEODRIVER=x11 and ALSOFT_DRIVERS=null.
class GameRun {
public:
    struct Options {
        bool headless = true;
        // Only a guard against a hung game: software-rendered runs beside a whole parallel suite
        // take minutes, so it stays well above that and below ctest's own limit.
        int timeoutSeconds = 600;
        // Extra variables, set after the ones above (so they can override them).
        std::vector<std::pair<std::string, std::string>> environment;
        // Programs put in front of the game's command line, e.g. {"/usr/bin/time", "-o", file}.
        std::vector<std::string> wrapper;
    };

    struct Result {
        // The exit code, 128 + signal number when a signal ended it, or -1 when it could not start.
        int exitStatus = -1;
        bool timedOut = false;
        std::string output;  // standard output
        std::string errors;  // standard error
    };

    GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun();

    Result Start(const std::vector<std::string>& arguments, const std::string& script = "");
    Result Start(const std::vector<std::string>& arguments, const std::string& script, const Options& options);

    const std::filesystem::path& GameDir() const { return gameDir_; }
    // Paths relative to the game copy; ReadFile gives "" for a missing file.
    std::string ReadFile(const std::string& relative) const;
    void WriteFile(const std::string& relative, const std::string& content) const;
    void RemoveFile(const std::string& relative) const;
    // The lines of SaveFile/Log/logfile.txt.
    std::vector<std::string> LogLines() const;
    // The messages of the time-stamped log lines, without their stamps.
    std::vector<std::string> LogMessages() const { return StampedMessages(LogLines()); }
    static std::vector<std::string> StampedMessages(const std::vector<std::string>& logLines);

private:
    std::filesystem::path root_;
    std::filesystem::path gameDir_;
};
