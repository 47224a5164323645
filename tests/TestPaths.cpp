/*
 * Hands out two paths that the build supplies as compile-time definitions.
 */
#include "TestPaths.h"

std::string SourceDir() { return KESTRUNE_SOURCE_DIR; }
std::string GameBinary() { return KESTRUNE_BINARY; }
