#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Result.h"

namespace vask {

/// A JSON value. Objects keep the order of their members and whole numbers keep all 64 bits.
/// Asking a value for the wrong kind gives an empty answer, never a crash.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    /// Comments are allowed. The error gives line and column.
    static Result<Json> Parse(std::string_view text);

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    Json(Object members);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    bool IsObject() const { return std::holds_alternative<Object>(value_); }

    bool boolean() const;
    int64_t integer() const;
    double number() const;
    const std::string& string() const;
    const Array& items() const;
    const Object& members() const;

    /// The member of that name, or a null pointer.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);

    /// The member of that name, or a null value.
    const Json& operator[](std::string_view key) const;

    /// These first turn a value of another kind into an empty array or object.
    Array& EditItems();
    Object& EditMembers();
    Json& Edit(std::string_view key);

    void Set(std::string_view key, Json value) { Edit(key) = std::move(value); }
    void Append(Json item);

    /// Removes the member of that name and gives its value; null when there was none.
    Json Take(std::string_view key);

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

struct Json::Member {
    std::string key;
    Json value;
};

}  // namespace vask
