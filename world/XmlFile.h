#pragma once

#include <string>

namespace tinyxml2 {
class XMLDocument;
} // namespace tinyxml2

// Prints the document indented into a temporary file beside path and renames it over path, so
// that a failed save leaves the old file whole; a read-only file is not replaced. False when the
// save failed, with the reason in why when given.
bool SaveXmlDocument(const tinyxml2::XMLDocument& document, const std::string& path, std::string* why = nullptr);
