#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/json/Json.h"
#include "base/text/Url.h"
#include "server/SaveText.h"
#include "server/ServiceMessages.h"

namespace vask {

/// The fields of a request, checked as they are read. Read them all, then ask `failed` before using any.
class Form {
public:
    /// Far above the largest save, which is some 530 KB of JSON.
    static constexpr size_t kLargestSave = size_t{2} * 1024 * 1024;

    explicit Form(FormFields fields, size_t largestSave = kLargestSave)
        : fields_(std::move(fields)), largestSave_(largestSave) {}

    /// UTF-8 of at most that many bytes.
    std::string_view Text(std::string_view name, size_t maxBytes = kMaxRequestBytes);
    int Int(std::string_view name, int min = std::numeric_limits<int>::min());
    double Number(std::string_view name);

    /// The object in a field of compressed JSON, as a tree: for small objects only.
    Json Unpacked(std::string_view name, size_t maxJsonBytes);

    // The fields that several requests share.
    std::string_view UserId();
    std::string_view PlayerName();
    /// The whole save, as text.
    std::optional<SaveText> Save();

    /// Holds the field against the request unless it is sound.
    void Require(bool isSound, std::string_view name);

    bool failed() const { return badField_.has_value(); }

    /// Names the first bad field, but never its value, which may be a password.
    ServiceAnswer Refusal() const;

private:
    std::string UnpackedText(std::string_view name, size_t maxJsonBytes);

    FormFields fields_;
    size_t largestSave_;
    std::optional<std::string> badField_;
};

}  // namespace vask
