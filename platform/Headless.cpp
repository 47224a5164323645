/*
 * Only the exact value "1" counts; unset or "true" gives false.
 */
#include "platform/Headless.h"

#include <cstdlib>
#include <cstring>

bool IsHeadlessRun() {
    const char* value = std::getenv("KESTRUNE_HEADLESS");
    return value != nullptr && std::strcmp(value, "1") == 0;
}
