#pragma once

#include <filesystem>
#include <string>

// Whole-file text for tests; an unreadable file reads as empty.
std::string ReadTextFile(const std::filesystem::path& path);
// Creates the folders on the way.
void WriteTextFile(const std::filesystem::path& path, const std::string& text);
