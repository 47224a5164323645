#include "core/BoundedCopy.h"

#include <algorithm>
#include <cstring>

void CopyBounded(const std::string& text, char* buffer, std::size_t capacity) {
    std::size_t length = std::min(text.size(), capacity - 1);
    if (length < text.size()) {
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
            --length;
        }
    }
    std::memset(buffer, 0, capacity);
    std::memcpy(buffer, text.data(), length);
}
