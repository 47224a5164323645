/*
 * Pairs a code with a text; what() points into that text, so the pointer lasts no longer than the
 * exception.
 */
#include "core/Exception.h"

#include <utility>

namespace Kestrune {

exception::exception(int code, std::string message) : code_(code), message_(std::move(message)) {}

const char* exception::what() const noexcept { return message_.c_str(); }

} // namespace Kestrune
