/*
 * Cuts text to a byte limit, stepping back to where a UTF-8 character starts.
 */
#include "core/BoundedCopy.h"

#include <algorithm>
#include <cstring>

std::size_t CharacterBoundary(const std::string& text, std::size_t limit) {
    std::size_t length = std::min(text.size(), limit);
    if (length < text.size()) {
        // Bytes of the form 10xxxxxx continue a character: cutting C3 A9 at 1 finds A9 and backs
        // up to 0.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
            --length;
        }
    }
    return length;
}

void CopyBounded(const std::string& text, char* buffer, std::size_t capacity) {
    const std::size_t length = CharacterBoundary(text, capacity - 1);
    std::memset(buffer, 0, capacity);
    std::memcpy(buffer, text.data(), length);
}
