/*
 * Keeps track of which file is being read and builds the location text for log lines. Live
 * ReadingFile objects form a chain through their outer_ pointers, with the innermost held in one
 * static pointer. Prefix reads that pointer, and DescribeFieldPlace adds the element path to it.
 */
#include "world/ReadingFile.h"

#include <tinyxml2.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

const ReadingFile*& Innermost() {
    static const ReadingFile* innermost = nullptr;
    return innermost;
}

// An element's name with what tells it from its siblings in the game's files.
std::string Describe(const tinyxml2::XMLElement& element) {
    std::string text = element.Name();
    if (const char* number = element.Attribute("Number")) {
        text += std::string(" ") + number;
    }
    if (const char* prefab = element.Attribute("PrefabName")) {
        text += std::string(" (") + prefab + ")";
    }
    if (const char* name = element.Attribute("Name")) {
        text += std::string(" \"") + name + "\"";
    }
    return text;
}

} // namespace

// outer_ takes the previous innermost file before the body replaces it. Objects must end in
// reverse order of creation, as scoped locals do, or the pointer is restored wrongly.
ReadingFile::ReadingFile(std::string path) : path_(std::move(path)), outer_(Innermost()) { Innermost() = this; }

ReadingFile::~ReadingFile() { Innermost() = outer_; }

std::string ReadingFile::Prefix() { return Innermost() != nullptr ? Innermost()->path_ + ": " : ""; }

std::string DescribeFieldPlace(const tinyxml2::XMLElement& element, const char* attribute) {
    std::vector<const tinyxml2::XMLElement*> chain;
    // Climbs from the value to the root; the root's parent is the document, for which ToElement
    // gives null and ends the loop.
    for (const tinyxml2::XMLElement* at = &element; at != nullptr; at = at->Parent() ? at->Parent()->ToElement() : nullptr) {
        chain.push_back(at);
    }
    // The files' common root says nothing.
    if (chain.size() > 1 && std::strcmp(chain.back()->Name(), "Root") == 0) {
        chain.pop_back();
    }
    std::string place = ReadingFile::Prefix();
    // The chain was gathered from the inside out, so it is walked backwards to name the outermost
    // element first.
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        place += (at == chain.rbegin() ? "" : " > ") + Describe(**at);
    }
    if (attribute != nullptr) {
        place += std::string(" ") + attribute;
    }
    return place;
}
