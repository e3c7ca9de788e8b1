#pragma once

#include <utility>

namespace zur {

/// Gives a variable a value until the end of the scope, and its old one back on every way out.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
    template <typename U>
    ScopedValue(T& variable, U&& value) : variable_{variable}, before_{std::exchange(variable, std::forward<U>(value))}
    {
    }
    ~ScopedValue() { variable_ = std::move(before_); }

    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T before_;
};

} // namespace zur
