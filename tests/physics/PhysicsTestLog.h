#pragma once

#include <string>
#include <vector>

// The engine log's lines so far, and a line as the log writes it at a level.
std::vector<std::string> LoggedLines();
std::string LogLine(int level, const std::string& text);
