#pragma once

#include <string>

namespace tinyxml2 {
class XMLDocument;
} // namespace tinyxml2

// Prints the document indented into a temporary file beside path and renames it over path, so
// that a failed save leaves the old file whole. False when either step fails.
bool SaveXmlDocument(const tinyxml2::XMLDocument& document, const std::string& path);
