#include "world/XmlError.h"

#include <tinyxml2.h>

#include <cstring>

std::string DescribeXmlError(const tinyxml2::XMLDocument& document) {
    std::string text = std::to_string(static_cast<int>(document.ErrorID())) + " (" + document.ErrorName();
    if (document.ErrorLineNum() > 0) {
        text += " at line " + std::to_string(document.ErrorLineNum());
    }
    // The parser's text ends with what it was reading after "Line number=N"; the rest it repeats.
    const char* full = document.ErrorStr();
    const char* detail = full != nullptr ? std::strstr(full, "Line number=") : nullptr;
    detail = detail != nullptr ? std::strstr(detail, ": ") : nullptr;
    if (detail != nullptr && detail[2] != '\0') {
        text += std::string(": ") + (detail + 2);
    }
    return text + ")";
}
