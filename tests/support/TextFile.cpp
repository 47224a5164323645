/*
 * Reads and writes whole files in binary mode, keeping line ends unchanged; parent folders are
 * created before the write.
 */
#include "TextFile.h"

#include <fstream>
#include <sstream>

std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
