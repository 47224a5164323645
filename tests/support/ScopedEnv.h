#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// An environment variable set (or, without a value, unset) for the life of a test; its previous
// state comes back afterwards.
struct ScopedEnv {
    ScopedEnv(const char* name, const std::string& value) : ScopedEnv(name) { setenv(name, value.c_str(), 1); }
    explicit ScopedEnv(const char* name) : name_(name)
    {
        if (const char* previous = std::getenv(name))
            previous_ = previous;
        unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (previous_)
            setenv(name_, previous_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    const char* name_;
    std::optional<std::string> previous_;
};
