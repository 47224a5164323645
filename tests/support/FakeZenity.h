#pragma once

#include <filesystem>
#include <string>

#include "support/ScopedEnv.h"
#include "support/ScratchFolder.h"

// A stand-in "zenity" first on PATH for the life of a test: it writes its arguments, one a line,
// to Arguments() and answers with the given path (exit 0), or cancels (exit 1) for an empty one.
class FakeZenity {
public:
    explicit FakeZenity(const std::string& answer);

    std::string Arguments() const;

private:
    ScratchFolder folder_;
    std::filesystem::path argumentsFile_;
    ScopedEnv path_;
};
