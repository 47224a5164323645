#include "world/XmlFile.h"

#include <tinyxml2.h>

#include <cstdio>

bool SaveXmlDocument(const tinyxml2::XMLDocument& document, const std::string& path) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file) {
        return false;
    }
    tinyxml2::XMLPrinter printer(file);
    document.Print(&printer);
    const bool written = std::ferror(file) == 0;
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
