/*
 * Stores a JSON value as one variant and answers each typed question from it, falling back to a
 * shared empty value when another kind is held. Lookups walk an object's members in order. The
 * editing calls first turn the value into the container they need, discarding what it held, and
 * `Edit` and `Append` build on them.
 */
#include "base/json/Json.h"

#include <algorithm>

namespace vask {
namespace {

template <class T>
const T& OrEmpty(const auto& variant) {
    // One constant per type that outlives the call, so the accessors can return references even on
    // a mismatch.
    static const T empty{};
    const T* value = std::get_if<T>(&variant);
    return value ? *value : empty;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(int64_t{value}) {}
Json::Json(int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the value by copy or move first lets a tree be assigned one of its own children: the
// child is already out before the old content is destroyed.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

bool Json::boolean() const {
    return OrEmpty<bool>(value_);
}

int64_t Json::integer() const {
    return OrEmpty<int64_t>(value_);
}

double Json::number() const {
    // Whole numbers beyond 2^53 may be rounded here.
    return IsInteger() ? static_cast<double>(integer()) : OrEmpty<double>(value_);
}

const std::string& Json::string() const {
    return OrEmpty<std::string>(value_);
}

const Json::Array& Json::items() const {
    return OrEmpty<Array>(value_);
}

const Json::Object& Json::members() const {
    return OrEmpty<Object>(value_);
}

const Json* Json::Find(std::string_view key) const {
    // With duplicate keys the first one wins.
    for (const Member& member : members()) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* value = Find(key);
    return value ? *value : null;
}

Json::Array& Json::EditItems() {
    return IsArray() ? std::get<Array>(value_) : value_.emplace<Array>();
}

Json::Object& Json::EditMembers() {
    return IsObject() ? std::get<Object>(value_) : value_.emplace<Object>();
}

Json& Json::Edit(std::string_view key) {
    if (Json* value = Find(key)) return *value;
    // The reference points into the member vector, so adding another member may invalidate it.
    return EditMembers().emplace_back(Member{std::string(key), {}}).value;
}

void Json::Append(Json item) {
    EditItems().push_back(std::move(item));
}

Json Json::Take(std::string_view key) {
    Json* member = Find(key);
    if (!member) return {};
    Json value = std::move(*member);
    // Erases every duplicate too: taking "a" from a:1, b:2, a:3 gives 1 and leaves only b.
    std::erase_if(EditMembers(), [key](const Member& each) { return each.key == key; });
    return value;
}

}  // namespace vask
