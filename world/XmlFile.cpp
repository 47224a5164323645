/*
 * Prints an XML document to memory and writes the text out.
 */
#include "world/XmlFile.h"

#include <tinyxml2.h>

#include "core/ReplaceFile.h"

bool SaveXmlDocument(const tinyxml2::XMLDocument& document, const std::string& path, std::string* why) {
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // CStrSize counts the terminating null, which must not reach the file.
    return WriteFileReplacing(path, std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1)), why);
}
