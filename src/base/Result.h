#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/Log.h"

namespace vask {

/// Why something failed, in words that name the file, key or value at fault.
struct Error {
    std::string message;
};

/// An `Error` with a formatted message: `return Fail("{}: no such sprite", path);`
template <class... Args>
Error Fail(fmt::format_string<Args...> format, Args&&... args) {
    return {fmt::format(format, std::forward<Args>(args)...)};
}

/// The outcome of an operation that yields nothing: `return {};` is success.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : error_(std::move(error)) {}

    explicit operator bool() const { return !error_; }
    const Error& error() const { return *error_; }

private:
    std::optional<Error> error_;
};

/// A value, or the reason why there is none. The game throws no exceptions; it returns these.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error)) {}

    explicit operator bool() const { return value_.has_value(); }
    const Error& error() const { return error_; }

    T& operator*() & { return *operator->(); }
    T operator*() && { return std::move(*operator->()); }
    const T& operator*() const& { return *operator->(); }

    T* operator->() { return const_cast<T*>(std::as_const(*this).operator->()); }
    const T* operator->() const {
        if (!value_) Panic(error_.message);
        return &*value_;
    }

    T ValueOr(T fallback) const { return value_.value_or(std::move(fallback)); }

private:
    std::optional<T> value_;
    Error error_;
};

}  // namespace vask
