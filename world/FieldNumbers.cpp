/*
 * Converts field text to numbers and back with from_chars and to_chars, which ignore the locale.
 * ParseNumber first skips the white space and plus sign that from_chars would refuse, then takes
 * the longest number prefix. The float reader adds a second pass in double, to tell a number out
 * of range from no number at all. The bool reader tries an int first, and the strict int reader
 * works alone because it must use up the whole text.
 */
#include "world/FieldNumbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The range from tab to carriage return also takes in newline, vertical tab and form feed.
bool IsScanfSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text after the white space that scanf skips; null stays null.
const char* SkipLeadingSpace(const char* text) {
    while (text && IsScanfSpace(*text)) {
        ++text;
    }
    return text;
}

// scanf takes an explicit plus sign; from_chars does not.
const char* SkipPlusSign(const char* text) {
    // In "+-5" the plus stays, so from_chars fails; skipping it would let the text pass as -5.
    return (text[0] == '+' && text[1] != '-' && text[1] != '+') ? text + 1 : text;
}

// Gives nothing both for text without a number and for one out of range: as an int, "12abc" gives
// 12 but "99999999999" gives nothing.
template <typename T, typename... Format>
std::optional<T> ParseNumber(const char* text, Format... format) {
    text = SkipLeadingSpace(text);
    if (!text) {
        return std::nullopt;
    }
    text = SkipPlusSign(text);
    T value{};
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), value, format...);
    if (error != std::errc() || end == text) {
        return std::nullopt;
    }
    return value;
}

template <typename T, typename... Format>
std::string FormatNumber(T value, Format... format) {
    // The longest results fit easily: a float such as -1.2345678e-38 takes 14 characters and an
    // int at most 11. to_chars writes no terminator, so result.ptr marks the end.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, format...);
    return std::string(buffer, result.ptr);
}

} // namespace

std::optional<float> ParseFieldFloat(const char* text) {
    if (const std::optional<float> value = ParseNumber<float>(text, std::chars_format::general)) {
        return value;
    }
    // Out of the float's range, or no number at all: the double tells which.
    text = SkipPlusSign(SkipLeadingSpace(text ? text : ""));
    double wide = 0.0;
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), wide, std::chars_format::general);
    if (end == text) {
        return std::nullopt;
    }
    // from_chars leaves wide unchanged on this error, so the result has to be worked out from the
    // text: "1e-400" becomes 0 and "-1e400" minus infinity.
    if (error == std::errc::result_out_of_range) {
        // Beyond even a double: the exponent's sign says too large or too small.
        const char* exponent = std::strpbrk(text, "eE");
        // Comparing with end keeps an "e" in the ignored text after the number from being taken
        // for its exponent.
        const bool tiny = exponent != nullptr && exponent < end && exponent[1] == '-';
        wide = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return static_cast<float>(text[0] == '-' ? -wide : wide);
    }
    // "1e39" fits a double but no float and ends here as infinity, while "1e-50" falls through and
    // the cast makes it 0.
    if (std::fabs(wide) > std::numeric_limits<float>::max()) {
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(wide));
    }
    return static_cast<float>(wide);
}

std::optional<int> ParseFieldInt(const char* text) { return ParseNumber<int>(text, 10); }

std::optional<int> ParseStrictInt(const char* text) {
    if (!text || *text == '\0') {
        return std::nullopt;
    }
    const char* digits = text[0] == '+' ? text + 1 : text;
    int value = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(digits, end, value);
    // Stopping before the end means trailing text, so "12 " and "12abc" are both refused.
    if (error != std::errc() || stop != end || stop == digits) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseFieldBool(const char* text) {
    // The int reader ignores what follows the number, so "2x" is true and "0x" false; the words
    // below must match completely, capitals included.
    if (const std::optional<int> number = ParseFieldInt(text)) {
        return *number != 0;
    }
    if (text && std::strcmp(text, "true") == 0) {
        return true;
    }
    if (text && std::strcmp(text, "false") == 0) {
        return false;
    }
    return std::nullopt;
}

// Eight significant digits print 0.1f as 0.1, without the rounding noise of its binary value.
std::string FormatFieldFloat(float value) { return FormatNumber(value, std::chars_format::general, 8); }

std::string FormatFieldInt(int value) { return FormatNumber(value); }

std::string FormatFieldCount(unsigned value) { return FormatNumber(value); }
