#pragma once

#include <string>
#include <utility>
#include <vector>

#include <tinyxml2.h>

#include "support/LogCapture.h"
#include "world/Factories.h"

// How many log lines since the capture began contain the text.
inline int CountIn(const LogCapture& log, const std::string& text) {
    int count = 0;
    for (const std::string& line : log.Lines()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

// Replaces one factory for the life of a test.
template <class Map>
class ScopedFactory {
public:
    ScopedFactory(Map& map, int key, typename Map::mapped_type factory) : map_(map), key_(key), old_(map[key]) {
        map_[key_] = factory;
    }
    ~ScopedFactory() { map_[key_] = old_; }
    ScopedFactory(const ScopedFactory&) = delete;
    ScopedFactory& operator=(const ScopedFactory&) = delete;

private:
    Map& map_;
    int key_;
    typename Map::mapped_type old_;
};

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
