/*
 * Claims a uniquely named folder through mkdtemp, which fills in the writable array, and deletes
 * it later without throwing.
 */
#include "ScratchFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

ScratchFolder::ScratchFolder() {
    char pattern[] = "/tmp/kestrune_test_XXXXXX";
    if (!mkdtemp(pattern)) {
        throw std::runtime_error("cannot create a scratch folder");
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
