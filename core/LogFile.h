#pragma once

#include <string>
#include <vector>

// The log-file layout: "DATE: " and the local time, the start banner, the lines as they are, the
// end banner.
std::string LogFileHeader();
std::string LogFileFooter();

// Lines written to <folder><file name> in the log-file layout when destroyed.
class LogFile {
public:
    LogFile(std::string folder, std::string fileName);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    void Write(bool newline, const std::string& text);
    void Write(bool newline, const std::string& label, const std::string& value);

    // Writes beside the target and renames over it, creating the folder when missing; false on failure.
    bool WriteFile() const;

    const std::vector<std::string>& Lines() const { return lines_; }
    std::string Path() const { return folder_ + fileName_; }

private:
    std::vector<std::string> lines_;
    std::string folder_;
    std::string fileName_;
};
