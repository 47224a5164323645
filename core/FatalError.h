#pragma once

#include <string>

// Logs message as an error, closes the log file and ends the process with exit code 1, without the
// engine's shutdown (nothing else is saved).
[[noreturn]] void FatalError(const std::string& message);
