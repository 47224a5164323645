#pragma once

#include <string>

// Reads the current back buffer (width x height pixels from the lower-left
// corner) and writes it as an 8-bit RGB PNG, top row first. False when the
// file cannot be written.
bool WriteScreenshot(const std::string& path, int width, int height);
