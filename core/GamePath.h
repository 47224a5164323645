#pragma once

#include <string>
#include <vector>

// Paths inside the game folder (the working directory).

// "\" becomes "/", repeated "/" collapse, a first component "Savefile" becomes "SaveFile".
std::string ResolveGamePath(const std::string& path);
// True for a relative path without ".." whose canonical form stays inside folder (default: the game folder).
bool IsInsideGameFolder(const std::string& path, const std::string& folder = ".");
// When path lies inside folder (compared by canonical components), out is the path relative to it.
bool RelativeToFolder(const std::string& path, const std::string& folder, std::string& out);

// A name that may become a file or element name: letters, digits, "_" and "-" only, not empty.
bool IsPlainName(const std::string& name);

std::string ToForwardSlashes(const std::string& path);
// At most 260 wide characters through the C library's multibyte conversion, "\" turned into "/";
// empty when the text cannot be converted.
std::string WideToPath(const wchar_t* path);
// From the last "." to the end, dot included; empty without a dot.
std::string GetExtension(const std::string& name);
// name + ".xml" unless it already ends in exactly ".xml".
std::string EnsureXmlExtension(const std::string& name);

// The names of the entries of folder, sorted; empty when the folder cannot be read.
std::vector<std::string> ListFolder(const std::string& folder);
