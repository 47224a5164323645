/*
 * Supplies the banners of the log layout and a log that collects its lines in memory. Nothing
 * reaches the disk until WriteFile joins header, lines and footer into one text.
 */
#include "core/LogFile.h"

#include <ctime>
#include <filesystem>
#include <utility>

#include "core/ReplaceFile.h"

std::string LogFileHeader() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[80];
    std::strftime(date, sizeof date, "%d-%m-%Y %I:%M:%S", &local);
    return std::string("DATE: ") + date + "\n=============== START LOGGING ===============\n";
}

std::string LogFileFooter() { return "=============== END LOGGING ===============\n"; }

LogFile::LogFile(std::string folder, std::string fileName) : folder_(std::move(folder)), fileName_(std::move(fileName)) {}

LogFile::~LogFile() { WriteFile(); }

// Without newline, the next text continues on the same line.
void LogFile::Write(bool newline, const std::string& text) { lines_.push_back(newline ? text + "\n" : text); }

void LogFile::Write(bool newline, const std::string& label, const std::string& value) { Write(newline, label + value); }

// The lines are kept, so a later call, such as the destructor's, writes the full text again with a
// new date.
bool LogFile::WriteFile() const {
    if (!folder_.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder_, error);
    }
    std::string text = LogFileHeader();
    for (const std::string& line : lines_) {
        text += line;
    }
    return WriteFileReplacing(Path(), text + LogFileFooter());
}
