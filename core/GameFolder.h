#pragma once

#include <string>

// path becomes relative to the game folder (the working directory) when it lies inside it, compared by
// canonical path components; otherwise it is logged, emptied and the result is false.
bool MakeRelativeToGameFolder(std::string& path);
bool MakeRelativeToGameFolder(const wchar_t* path, std::string& out);
