#pragma once

#include <cstddef>
#include <string>

// The longest length up to limit at which text can be cut without splitting a UTF-8 character.
std::size_t CharacterBoundary(const std::string& text, std::size_t limit);

// Copies text into a zero-filled buffer of capacity bytes (capacity > 0). A text that does not fit
// with its terminator is cut at a UTF-8 character boundary; nothing is written past the buffer.
void CopyBounded(const std::string& text, char* buffer, std::size_t capacity);
