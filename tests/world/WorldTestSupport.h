#pragma once

#include <string>
#include <utility>
#include <vector>

#include <tinyxml2.h>

#include "support/LogCapture.h"
#include "support/ScopedFactory.h"
#include "world/Factories.h"

// Parses XML text; the first element is the root.
inline const tinyxml2::XMLElement* ParseRoot(tinyxml2::XMLDocument& document, const char* text) {
    document.Parse(text);
    return document.FirstChildElement();
}

// The XML a Serializable writes into a fresh "Gridbox" element.
template <class Object>
std::string SavedXml(const Object& object) {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* host = document.NewElement("Gridbox");
    document.InsertEndChild(host);
    object.Save(document, host);
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return printer.CStr();
}
