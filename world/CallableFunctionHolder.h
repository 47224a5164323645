/*
 * Binds a component's member function to stored arguments so that it can be edited, copied and
 * called later with only a target entity. The constructor registers each tuple element as a field,
 * Invoke finds the receiving component and unpacks the tuple into the call, and Clone builds a
 * second holder with its own fields and the same values.
 */
#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "world/GeneralCallableFunction.h"

// A member function of component class C taking Args by value, with one stored argument per
// parameter, each registered as a field named by argumentNames or "Item1", "Item2", ...
template <class C, class... Args>
class CallableFunctionHolder final : public GeneralCallableFunction {
public:
    using Function = void (C::*)(Args...);

    CallableFunctionHolder(std::string name, Function function, std::vector<std::string> argumentNames)
        : GeneralCallableFunction(std::move(name), C::kType),
          function_(function),
          argumentNames_(std::move(argumentNames)) {
        RegisterArguments(std::index_sequence_for<Args...>{});
    }

    void Invoke(Entity* target) override {
        if (Component* receiver = FindReceiver(target)) {
            // The cast is unchecked and relies on FindReceiver returning a C, the class whose
            // kType went to the base constructor.
            C* component = static_cast<C*>(receiver);
            std::apply([&](const auto&... arguments) { (component->*function_)(arguments...); },
                       arguments_);
        }
    }

    std::unique_ptr<GeneralCallableFunction> Clone() const override {
        auto copy = std::make_unique<CallableFunctionHolder>(GetName(), function_, argumentNames_);
        copy->arguments_ = arguments_;
        // The copy's fields were registered while its arguments still had default values, so they
        // are refreshed after the assignment.
        copy->Pull();
        return copy;
    }

private:
    std::string ArgumentName(std::size_t index) const {
        // With one name for two parameters, index 0 uses that name and index 1 becomes "Item2".
        return index < argumentNames_.size() ? argumentNames_[index] : "Item" + std::to_string(index + 1);
    }

    template <std::size_t... I>
    void RegisterArguments(std::index_sequence<I...>) {
        (AddField(ArgumentName(I), &std::get<I>(arguments_), ""), ...);
    }

    std::tuple<std::decay_t<Args>...> arguments_{};
    Function function_;
    std::vector<std::string> argumentNames_;
};
