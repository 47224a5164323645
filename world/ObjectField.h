#pragma once

#include <string>
#include <utility>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

// A field whose member holds objects made by the factories (an event list, a callable function).
// Its reading, writing and copying depend on those objects, so the field does them itself:
// the serializer finds the field element by name and hands it over.
class ObjectField {
public:
    ObjectField(std::string fieldName, std::string helpText)
        : name(std::move(fieldName)), help(std::move(helpText)) {}
    virtual ~ObjectField() = default;
    ObjectField(const ObjectField&) = delete;
    ObjectField& operator=(const ObjectField&) = delete;

    // Reads the field element into the member.
    virtual void Read(const tinyxml2::XMLElement& fieldElement) = 0;
    // Fills the already created field element from the cache.
    virtual void Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& fieldElement) const = 0;
    // cache := member
    virtual void Pull() = 0;
    // member := cache
    virtual void Push() = 0;

    std::string name;
    std::string help;
};
