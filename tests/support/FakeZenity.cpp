/*
 * Writes a small shell script named zenity into a scratch folder and puts that folder at the front
 * of PATH.
 */
#include "support/FakeZenity.h"

#include <cstdlib>

#include "support/TextFile.h"

namespace {

std::string PathWithFirst(const std::filesystem::path& folder) {
    const char* previous = std::getenv("PATH");
    return folder.string() + ":" + (previous ? previous : "/usr/bin:/bin");
}

} // namespace

FakeZenity::FakeZenity(const std::string& answer)
    : argumentsFile_(folder_.Path() / "arguments.txt"), path_("PATH", PathWithFirst(folder_.Path())) {
    const std::filesystem::path script = folder_.Path() / "zenity";
    // The answer sits between single quotes in the script, so it must not contain one itself.
    const std::string reply = answer.empty() ? "exit 1\n" : "printf '%s\\n' '" + answer + "'\n";
    WriteTextFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + argumentsFile_.string() + "'\n" + reply);
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

std::string FakeZenity::Arguments() const { return ReadTextFile(argumentsFile_); }
