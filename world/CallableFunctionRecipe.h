#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "world/CallableFunctionHolder.h"

class Component;

// What a component registers for one callable function: enough to build its holder when the
// functions are first asked for, so that a component that is never asked builds none.
class CallableFunctionRecipe {
public:
    template <class C, class... Args>
    // name lives as long as the program (a literal): it is copied only when the holder is built.
    CallableFunctionRecipe(const char* name, void (C::*function)(Args...), std::vector<std::string> argumentNames)
        : name_(name),
          argumentNames_(std::move(argumentNames)),
          build_(&Build<C, Args...>) {
        static_assert(sizeof(function) == sizeof(function_), "member function pointers differ in size");
        std::memcpy(function_.data(), &function, sizeof(function));
    }

    std::unique_ptr<GeneralCallableFunction> BuildHolder() const { return build_(*this); }

private:
    template <class C, class... Args>
    static std::unique_ptr<GeneralCallableFunction> Build(const CallableFunctionRecipe& recipe) {
        void (C::*function)(Args...) = nullptr;
        std::memcpy(&function, recipe.function_.data(), sizeof(function));
        return std::make_unique<CallableFunctionHolder<C, Args...>>(recipe.name_, function, recipe.argumentNames_);
    }

    const char* name_;
    std::vector<std::string> argumentNames_;
    // The bytes of the member function pointer, of the type build_ was made for.
    std::array<unsigned char, sizeof(void (Component::*)())> function_{};
    std::unique_ptr<GeneralCallableFunction> (*build_)(const CallableFunctionRecipe&);
};
