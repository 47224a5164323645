#pragma once

#include <optional>
#include <string>

// Number text of saved fields, independent of the process locale.
// Reading follows scanf's "%f" and "%d": leading white space is skipped, the longest number
// prefix is taken and the rest ignored; no number gives nothing. As with scanf, "nan" and "inf"
// read as themselves and a number beyond the float range as an infinity (below it, as 0).
std::optional<float> ParseFieldFloat(const char* text);
std::optional<int> ParseFieldInt(const char* text);
// The whole text as a decimal int (an optional sign, then digits only, in range); nothing otherwise.
std::optional<int> ParseStrictInt(const char* text);
// An int (non-zero is true), otherwise exactly "true" or "false".
std::optional<bool> ParseFieldBool(const char* text);

// "%.8g"
std::string FormatFieldFloat(float value);
// "%d"
std::string FormatFieldInt(int value);
// "%u"
std::string FormatFieldCount(unsigned value);
