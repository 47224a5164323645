#pragma once

#include <cstdio>
#include <string>

// The engine's log on disk while the game runs. Opening truncates the file and writes the header
// (so its DATE is the start of the run); every line is appended and flushed as it is logged, so a
// run that is killed still leaves its lines; closing writes the end banner.
class LiveLogFile {
public:
    explicit LiveLogFile(std::string path);
    LiveLogFile(const LiveLogFile&) = delete;
    LiveLogFile& operator=(const LiveLogFile&) = delete;
    ~LiveLogFile();

    // Creates the folder when missing. False when the file cannot be written (see Failure).
    bool Open();
    // False only for the line at which writing failed; the file is given up then. Nothing is
    // written, and true answered, while the file is not open.
    bool Append(const std::string& text);
    void Close();

    const std::string& Path() const { return path_; }
    // Why the file is not written; empty while it is, or before Open.
    const std::string& Failure() const { return failure_; }

private:
    bool Give(const std::string& text);

    std::string path_;
    std::FILE* file_ = nullptr;
    std::string failure_;
};
