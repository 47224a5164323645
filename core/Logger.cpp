/*
 * Sends each message to standard output, the history and the log file. Log joins the level prefix
 * and the pieces through WritePiece, then Append adds the time stamp and distributes the line. A
 * failed file is reported through Log itself; the file is closed by then, so its Append answers
 * true and the recursion stops.
 */
#include "core/Logger.h"

#include <ctime>
#include <iostream>
#include <string_view>
#include <utility>

#include "core/BoundedCopy.h"

namespace {

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[90];
    std::strftime(buffer, sizeof buffer, "{ %d-%m-%Y %I:%M:%S }  ", &local);
    return buffer;
}

} // namespace

Logger::Logger(std::string folder)
    : file_(std::move(folder) + "logfile.txt"),
      levels_({{0, ":: "}, {3, "SYSTEM:: "}, {2, "WARNING:: "}, {1, "ERROR:: "}, {4, "CRITICAL ERROR:: "}}) {
    if (!file_.Open()) {
        ReportUnwritableFile();
    }
}

void Logger::WritePiece(std::ostream& out, const std::string& text) {
    if (text.size() <= kMaxQuoted) {
        out << text;
        return;
    }
    // The count is taken from kept, not the limit: if 1022 of 1500 bytes are kept, it says 478
    // more.
    const std::size_t kept = CharacterBoundary(text, kMaxQuoted);
    out << std::string_view(text).substr(0, kept) << "... (" << text.size() - kept << " more bytes)";
}

void Logger::WritePiece(std::ostream& out, const char* text) {
    // Streaming a null char pointer is undefined behaviour, so it adds nothing instead.
    if (text == nullptr) {
        return;
    }
    const std::string_view view(text);
    if (view.size() <= kMaxQuoted) {
        out << view;
        return;
    }
    WritePiece(out, std::string(view));
}

void Logger::Append(bool newline, const std::string& message) {
    std::string line = Timestamp() + message;
    if (newline) {
        line += '\n';
    }
    std::cout << line;
    history_.push_back(line);
    if (!file_.Append(line)) {
        ReportUnwritableFile();
    }
}

void Logger::Alert(const std::string& text) {
    std::cerr << text << std::endl;
    Log(true, 1, text);
}

void Logger::ReportUnwritableFile() {
    Alert("The log file " + file_.Path() + " cannot be written (" + file_.Failure() +
          "): lines go to standard output only.");
}
