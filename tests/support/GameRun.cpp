/*
 * Copies the game folder to a temporary place, starts the game there as a child process and
 * collects its exit status and output. Start builds the command line and environment, spawns the
 * child with its streams sent to files, and polls it until it ends or is killed at the deadline.
 * The reading methods work on the copy, so they show what the latest run left behind, and the
 * destructor deletes it all.
 */
#include "support/GameRun.h"

#include "TestPaths.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Inherited variables that an override names are dropped first, then the overrides with a value
// are added. An empty value therefore leaves its variable unset for the child.
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& overrides) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const auto& [overrideName, value] : overrides) {
            replaced = replaced || overrideName == name;
        }
        if (!replaced) {
            variables.push_back(variable);
        }
    }
    for (const auto& [name, value] : overrides) {
        if (!value.empty()) {
            variables.push_back(name + "=" + value);
        }
    }
    return variables;
}

// The pointers lead into the given strings, which must outlive them and stay unchanged until the
// spawn. The closing null is how argv and envp mark their end.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Follows the shell's convention: a child ended by SIGTERM (15) gives 143.
int StatusOf(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// Waits for the child; past the deadline it is asked to quit (SIGTERM), then killed.
int WaitFor(pid_t child, int timeoutSeconds, bool& timedOut) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeoutSeconds);
    bool terminated = false;
    for (;;) {
        int status = 0;
        // WNOHANG returns at once while the child still runs, which leaves room to check the
        // deadline between polls.
        if (waitpid(child, &status, WNOHANG) == child) {
            return StatusOf(status);
        }
        // Sends SIGTERM only once. With a limit of 600 s the child is asked at 600 and killed from
        // 603 on, and the loop still goes round until waitpid has collected it.
        if (!terminated && Clock::now() > deadline) {
            timedOut = true;
            terminated = true;
            kill(child, SIGTERM);
        } else if (terminated && Clock::now() > deadline + std::chrono::seconds(3)) {
            kill(child, SIGKILL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Other tests run in game/ at the same time and may add or remove their own files while it is copied:
// entries that vanish are skipped. Logs of earlier runs are left behind.
bool TryCopyGameFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path relative = entry->path().lexically_relative(from);
        // Without switching off the descent, the iterator would go on into the folder and copy the
        // old logs after all.
        if (relative == fs::path("SaveFile") / "Log") {
            entry.disable_recursion_pending();
            continue;
        }
        // Kept apart from the iterator's error, so that one file that could not be copied does not
        // end the walk.
        std::error_code ignored;
        if (entry->is_directory(ignored)) {
            fs::create_directories(to / relative, ignored);
        } else {
            fs::copy_file(entry->path(), to / relative, fs::copy_options::overwrite_existing, ignored);
        }
    }
    return !error;
}

// A listing cut short by a vanishing entry is taken again.
void CopyGameFolder(const fs::path& from, const fs::path& to) {
    // Half a copy is deleted before the next try, so no try builds on an earlier one.
    for (int attempt = 0; attempt < 5 && !TryCopyGameFolder(from, to); ++attempt) {
        fs::remove_all(to);
    }
}

} // namespace

GameRun::GameRun() {
    static int counter = 0;
    // The process id separates test processes, the counter separates runs within one process.
    root_ = fs::temp_directory_path() /
            ("kestrune_run_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(root_);
    fs::create_directories(root_);
    gameDir_ = root_ / "game";
    CopyGameFolder(fs::path(SourceDir()) / "game", gameDir_);
}

GameRun::~GameRun() {
    // The error code form keeps a failed deletion from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

GameRun::Result GameRun::Start(const std::vector<std::string>& arguments, const std::string& script) {
    return Start(arguments, script, Options());
}

GameRun::Result GameRun::Start(const std::vector<std::string>& arguments, const std::string& script,
                               const Options& options) {
    std::string scriptPath;
    if (!script.empty()) {
        // Lies beside the game copy, not in it, so the game's own folder stays as shipped.
        scriptPath = (root_ / "script.txt").string();
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the child starts.
        std::ofstream(scriptPath) << script;
    }
    // An empty value removes the variable.
    std::vector<std::pair<std::string, std::string>> overrides = {
        {"KESTRUNE_HEADLESS", options.headless ? "1" : ""},
        {"KESTRUNE_SCRIPT", scriptPath},
        {"SDL_VIDEODRIVER", "x11"},
        {"ALSOFT_DRIVERS", "null"},
    };
    overrides.insert(overrides.end(), options.environment.begin(), options.environment.end());

    // A wrapper comes first and becomes argv[0], the program that is started. posix_spawn does not
    // search PATH, so a wrapper needs its path.
    std::vector<std::string> command = options.wrapper;
    command.push_back(GameBinary());
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables = Environment(overrides);
    std::vector<char*> argv = Pointers(command);
    std::vector<char*> envp = Pointers(variables);

    // With files instead of pipes the child can write any amount without blocking, though nothing
    // reads until it has ended.
    const fs::path outputPath = root_ / "stdout.txt";
    const fs::path errorsPath = root_ / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, gameDir_.c_str());

    Result result;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The result still holds its default status of -1 and empty texts.
    if (spawned != 0) {
        return result;
    }
    result.exitStatus = WaitFor(child, options.timeoutSeconds, result.timedOut);
    result.output = ReadWhole(outputPath);
    result.errors = ReadWhole(errorsPath);
    return result;
}

std::string GameRun::ReadFile(const std::string& relative) const { return ReadWhole(gameDir_ / relative); }

// Creates missing parent folders and replaces a file that is already there.
void GameRun::WriteFile(const std::string& relative, const std::string& content) const {
    const fs::path path = gameDir_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

void GameRun::RemoveFile(const std::string& relative) const {
    std::error_code ignored;
    fs::remove_all(gameDir_ / relative, ignored);
}

std::vector<std::string> GameRun::LogLines() const {
    std::istringstream text(ReadFile("SaveFile/Log/logfile.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> GameRun::StampedMessages(const std::vector<std::string>& logLines) {
    std::vector<std::string> messages;
    // Both the stamp and the two spaces after it must match, so continuation lines and banners are
    // dropped from the messages.
    const std::regex stamped(R"(\{ \d\d-\d\d-\d{4} \d\d:\d\d:\d\d \}  (.*))");
    std::smatch match;
    for (const std::string& line : logLines) {
        if (std::regex_match(line, match, stamped)) {
            messages.push_back(match[1]);
        }
    }
    return messages;
}
