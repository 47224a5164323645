#pragma once

#include <string>
#include <vector>

// Process-wide record of every call the self-test states receive, in order; never cleared.
class TestTrace {
public:
    static void Append(const std::string& text);
    static void AppendCounter(const std::string& text, int counter);
    static const std::vector<std::string>& Lines();
};
