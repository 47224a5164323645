#pragma once

#include "core/EnumTable.h"
#include "core/LiveLogFile.h"
#include "core/Vector2D.h"

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

// The engine log: time-stamped lines with a level prefix, echoed to standard output, kept in a history
// that only grows, and written to the log file as they are logged (see LiveLogFile).
// Levels: 0 notice, 1 ERROR, 2 WARNING, 3 SYSTEM, 4 CRITICAL ERROR.
class Logger {
public:
    // Longest text one piece puts into a line; the rest is left out and counted.
    static constexpr std::size_t kMaxQuoted = 1024;

    explicit Logger(std::string folder = "SaveFile/Log/");

    // Each piece goes through a default std::ostringstream, one after another with no separator.
    template <typename... Pieces>
    void Log(bool newline, int level, const Pieces&... pieces) {
        std::ostringstream message;
        message << levels_.ToString(level);
        (WritePiece(message, pieces), ...);
        Append(newline, message.str());
    }

    // Every line logged so far, in order; complete with timestamp and, when logged so, "\n".
    const std::vector<std::string>& GetHistory() const { return history_; }
    // An ERROR line that is also written to standard error, for what the player must not miss (a
    // file that could not be written).
    void Alert(const std::string& text);
    // Ends the file with its banner; later lines reach standard output and the history only.
    void Close() { file_.Close(); }
    const std::string& FilePath() const { return file_.Path(); }

private:
    template <typename Piece>
    static void WritePiece(std::ostream& out, const Piece& piece) {
        out << piece;
    }
    static void WritePiece(std::ostream& out, const std::string& text);
    static void WritePiece(std::ostream& out, const char* text);

    void Append(bool newline, const std::string& message);
    // Said once, on standard error and in the history, when the file cannot be written.
    void ReportUnwritableFile();

    std::vector<std::string> history_;
    LiveLogFile file_;
    EnumTable levels_;
};
