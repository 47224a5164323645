#pragma once

#include <string>

namespace tinyxml2 {
class XMLDocument;
} // namespace tinyxml2

// The parser's own account of a failed load: the error's code and name, the line it was found at
// and what it was reading, e.g. "7 (XML_ERROR_PARSING_ATTRIBUTE at line 547: XMLElement name=Position)".
std::string DescribeXmlError(const tinyxml2::XMLDocument& document);
