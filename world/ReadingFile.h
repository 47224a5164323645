#pragma once

#include <string>

namespace tinyxml2 {
class XMLElement;
} // namespace tinyxml2

// The file whose XML is being read, so that a value refused while it is read can be told with its
// place. A loader keeps one alive for the time it reads a file; they nest.
class ReadingFile {
public:
    explicit ReadingFile(std::string path);
    ~ReadingFile();
    ReadingFile(const ReadingFile&) = delete;
    ReadingFile& operator=(const ReadingFile&) = delete;

    // The innermost file being read followed by ": ", to start a log line with; empty when none is.
    static std::string Prefix();

private:
    std::string path_;
    const ReadingFile* outer_;
};

// Where a value sits: the file being read, then the elements from below the file's root down to the
// value's element (a level's objects by their number and prefab name), then the attribute when
// given, e.g. "SaveFile/Level0.xml: Gridbox 812 (Crate) > Rigidbody > vec2ds > Velocity x".
std::string DescribeFieldPlace(const tinyxml2::XMLElement& element, const char* attribute);
