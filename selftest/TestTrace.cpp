/*
 * Keeps the trace in a function-local static vector, built at first use, so an append works
 * however early it comes.
 */
#include "selftest/TestTrace.h"

namespace {

std::vector<std::string>& Storage() {
    static std::vector<std::string> lines;
    return lines;
}

} // namespace

void TestTrace::Append(const std::string& text) { Storage().push_back(text); }

void TestTrace::AppendCounter(const std::string& text, int counter) { Append(text + std::to_string(counter)); }

// A live reference: later appends show through it.
const std::vector<std::string>& TestTrace::Lines() { return Storage(); }
