#include "core/LogFile.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <utility>

namespace {

std::string LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[80];
    std::strftime(buffer, sizeof buffer, "%d-%m-%Y %I:%M:%S", &local);
    return buffer;
}

} // namespace

LogFile::LogFile(std::string folder, std::string fileName) : folder_(std::move(folder)), fileName_(std::move(fileName)) {}

LogFile::~LogFile() { WriteFile(); }

void LogFile::Write(bool newline, const std::string& text) { lines_.push_back(newline ? text + "\n" : text); }

void LogFile::Write(bool newline, const std::string& label, const std::string& value) { Write(newline, label + value); }

bool LogFile::WriteFile() const {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!folder_.empty()) {
        fs::create_directories(folder_, error);
    }
    const std::string target = Path();
    const std::string temporary = target + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out << "DATE: " << LocalDate() << "\n";
        out << "=============== START LOGGING ===============\n";
        for (const std::string& line : lines_) {
            out << line;
        }
        out << "=============== END LOGGING ===============\n";
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}
