#pragma once

#include <string>

// Log levels of the engine log.
enum RenderLogLevel { LOG_NOTICE = 0, LOG_ERROR = 1, LOG_WARNING = 2, LOG_SYSTEM = 3, LOG_CRITICAL = 4 };

// Writes one line (with its newline) to the engine log.
void RenderLog(int level, const std::string& text);
