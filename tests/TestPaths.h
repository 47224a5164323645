#pragma once

#include <string>

// Where the repository and the built game binary are, for tests that use them.
std::string SourceDir();
std::string GameBinary();
