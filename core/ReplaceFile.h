#pragma once

#include <string>

// Writes text into a temporary file beside path and renames it over path, so that a failed write
// leaves the old file whole. A file that exists but may not be written (read-only) is not
// replaced. False on failure, with the reason in why when given.
bool WriteFileReplacing(const std::string& path, const std::string& text, std::string* why = nullptr);
