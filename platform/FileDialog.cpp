/*
 * Runs zenity as a child process and takes the chosen path from its standard output. RunFileDialog
 * builds the arguments, spawns the program with a pipe as its output, reads to the end, reaps the
 * child and maps the exit status to a result. The caller is blocked until the dialog closes.
 */
#include "platform/FileDialog.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

extern char** environ;

namespace {

// Names here are case-sensitive: "*.TXT" also offers "*.txt".
std::string WithLowerCaseTwin(const std::string& pattern) {
    std::string lower = pattern;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == pattern ? pattern : pattern + " " + lower;
}

std::vector<std::string> DialogArguments(const std::string& title, const std::string& folder,
                                         const std::vector<std::pair<std::string, std::string>>& filters) {
    std::vector<std::string> args = {"zenity", "--file-selection", "--title=" + title};
    if (!folder.empty()) {
        // The trailing slash marks the name as a folder to open, not a file to preselect: "/data"
        // becomes "/data/".
        args.push_back("--filename=" + folder + (folder.back() == '/' ? "" : "/"));
    }
    for (const auto& [name, pattern] : filters) {
        // "*.*" means every file, also those without a dot.
        const std::string patterns = pattern == "*.*" ? std::string("*") : WithLowerCaseTwin(pattern);
        args.push_back("--file-filter=" + name + " | " + patterns);
    }
    return args;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0) {
            // An interrupted read is retried; any other error ends the loop with the text gathered
            // so far.
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

} // namespace

FileDialogResult RunFileDialog(const std::string& title, const std::string& folder,
                               const std::vector<std::pair<std::string, std::string>>& filters, std::string& path) {
    std::vector<std::string> args = DialogArguments(title, folder, filters);
    std::vector<char*> argv;
    for (std::string& arg : args) {
        // These pointers lead into args, which must stay unchanged until the spawn is done.
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return FileDialogResult::Unavailable;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "zenity", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go, or ReadAll would never see end of file.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return FileDialogResult::Unavailable;
    }
    // Read before waiting: a child blocked on a full pipe would never exit.
    std::string output = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // 127 is the conventional status when the program could not be executed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
        return FileDialogResult::Unavailable;
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) {
        output.pop_back();
    }
    if (WEXITSTATUS(status) != 0 || output.empty()) {
        return FileDialogResult::Cancelled;
    }
    // Written only on success; the other results leave the caller's path as it was.
    path = output;
    return FileDialogResult::Chosen;
}
