/*
 * Reads the engine log as a growing list and shows a test only what came after a remembered
 * position. Lines copies that tail with the stamps cut off, and the other two queries filter a
 * fresh copy, so each call also sees messages logged since the one before.
 */
#include "support/LogCapture.h"

#include "core/Model.h"
#include "TextFile.h"

#include <sstream>

namespace {

const std::vector<std::string>& History() { return Model::Instance()->GetLogger().GetHistory(); }

// Lines begin with "{ <time> }  ".
std::string WithoutTimeStamp(const std::string& line) {
    // Cuts after the first "}  ", so "{ 5 }  ERROR:: x" gives "ERROR:: x"; a line without that
    // mark stays whole.
    const std::size_t end = line.find("}  ");
    return end == std::string::npos ? line : line.substr(end + 3);
}

} // namespace

LogCapture::LogCapture() : start_(History().size()) {}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    for (std::size_t i = start_; i < History().size(); ++i) {
        lines.push_back(WithoutTimeStamp(History()[i]));
    }
    return lines;
}

std::vector<std::string> LogCapture::ErrorLines() const {
    std::vector<std::string> errors;
    for (const std::string& line : Lines()) {
        // rfind limited to position 0 matches only at the start of the line.
        if (line.rfind("ERROR:: ", 0) == 0) {
            errors.push_back(line);
        }
    }
    return errors;
}

std::vector<std::string> ReadLogFileLines(const std::filesystem::path& path) {
    std::istringstream log(ReadTextFile(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        lines.push_back(WithoutTimeStamp(line));
    }
    return lines;
}

int LogCapture::CountContaining(const std::string& text) const {
    int count = 0;
    for (const std::string& line : Lines()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}
