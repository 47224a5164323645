#pragma once

#include "core/EnumTable.h"
#include "core/LogFile.h"
#include "core/Vector2D.h"

#include <sstream>
#include <string>
#include <vector>

// The engine log: time-stamped lines with a level prefix, echoed to standard output and kept in a history
// that only grows; the history becomes the log file when the logger is destroyed.
// Levels: 0 notice, 1 ERROR, 2 WARNING, 3 SYSTEM, 4 CRITICAL ERROR.
class Logger {
public:
    explicit Logger(std::string folder = "SaveFile/Log/");

    // Each piece goes through a default std::ostringstream, one after another with no separator.
    template <typename... Pieces>
    void Log(bool newline, int level, const Pieces&... pieces) {
        std::ostringstream message;
        message << levels_.ToString(level);
        (message << ... << pieces);
        Append(newline, message.str());
    }

    // Every line logged so far, in order; complete with timestamp and, when logged so, "\n".
    const std::vector<std::string>& GetHistory() const { return file_.Lines(); }
    bool WriteFile() const { return file_.WriteFile(); }
    std::string FilePath() const { return file_.Path(); }

private:
    void Append(bool newline, const std::string& message);

    LogFile file_;
    EnumTable levels_;
};
