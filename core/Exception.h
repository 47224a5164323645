#pragma once

#include <exception>
#include <string>

namespace Kestrune {

// The engine's own exception: a code and a message text.
class exception : public std::exception {
public:
    exception(int code, std::string message);
    ~exception() override = default;
    const char* what() const noexcept override;
    int Code() const noexcept { return code_; }

private:
    int code_;
    std::string message_;
};

} // namespace Kestrune
