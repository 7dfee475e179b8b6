#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// Lists the members of a type that are stored, sent or set from content, in the order in which they are written.
/// The one list serves CSV columns, saves, wire records, maps and layouts. It must stand in a public section.
///
///     struct Door {
///         int width = 1;
///         bool isOpen = false;
///
///         FIELDS(width, isOpen)
///     };
///
/// `door.ForEachField([](std::string_view name, auto& value) { ... })` then visits each of them.
#define FIELDS(...)                     \
    VASK_FIELD_VISITOR(, , __VA_ARGS__) \
    VASK_FIELD_VISITOR(const, , __VA_ARGS__)

/// As `FIELDS`, after the fields of the base class.
#define DERIVED_FIELDS(Base, ...)                                \
    VASK_FIELD_VISITOR(, Base::ForEachField(visit), __VA_ARGS__) \
    VASK_FIELD_VISITOR(const, Base::ForEachField(visit), __VA_ARGS__)

#define VASK_FIELD_VISITOR(qualifier, visitBase, ...)                                                      \
    template <class Visitor>                                                                               \
    void ForEachField(Visitor&& visit) qualifier {                                                         \
        visitBase;                                                                                         \
        static constexpr auto kNames = ::vask::SplitNames<::vask::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
        ::vask::VisitNamed(visit, kNames.data(), __VA_ARGS__);                                             \
    }

namespace vask {

struct IgnoreField {
    void operator()(std::string_view, const auto&) const {}
};

/// A type with a `FIELDS` list.
template <class T>
concept HasFields = requires(T& value) {
    value.ForEachField(IgnoreField{});
};

template <HasFields T>
bool HasFieldNamed(const T& record, std::string_view wanted) {
    bool isFound = false;
    record.ForEachField([&](std::string_view name, const auto&) { isFound = isFound || name == wanted; });
    return isFound;
}

/// The names of an enum's values, in order; see `ReadJson`.
template <class... Texts>
constexpr std::array<std::string_view, sizeof...(Texts)> Names(const Texts&... names) {
    return {names...};
}

constexpr size_t CountNames(std::string_view list) {
    size_t count = 1;
    for (const char c : list) count += c == ',';
    return count;
}

template <size_t Count>
constexpr std::array<std::string_view, Count> SplitNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    size_t at = 0;
    for (std::string_view& name : names) {
        while (list[at] == ',' || list[at] == ' ') ++at;
        const size_t start = at;
        while (at < list.size() && list[at] != ',') ++at;
        name = list.substr(start, at - start);
    }
    return names;
}

template <class Visitor, class... Values>
void VisitNamed(Visitor& visit, const std::string_view* names, Values&... values) {
    (visit(*names++, values), ...);
}

}  // namespace vask
