#pragma once

#include <cstddef>
#include <string>

// Capacity of a fixed path buffer, terminator included.
inline constexpr std::size_t kPathBufferSize = 260;

// path becomes relative to the game folder (the working directory) when it lies inside it, compared by
// canonical path components; otherwise it is logged, emptied and the result is false.
bool MakeRelativeToGameFolder(std::string& path);
bool MakeRelativeToGameFolder(const wchar_t* path, std::string& out);
// The same into a fixed buffer: the relative path, cut at a character boundary to 259 bytes; empty when refused.
bool MakeRelativeToGameFolder(const wchar_t* path, char (&out)[kPathBufferSize]);
