#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/json/Json.h"
#include "base/text/Url.h"
#include "server/ServiceMessages.h"

namespace vask {

/// The fields of a request, checked as they are read. Read them all, then ask `failed` before using any.
class Form {
public:
    explicit Form(FormFields fields) : fields_(std::move(fields)) {}

    /// UTF-8 of at most that many bytes.
    std::string_view Text(std::string_view name, size_t maxBytes = kMaxRequestBytes);
    int Int(std::string_view name, int min = std::numeric_limits<int>::min());
    double Number(std::string_view name);

    /// The object in a field of compressed JSON.
    Json Unpacked(std::string_view name, size_t maxJsonBytes);

    // The fields that several requests share.
    std::string_view UserId();
    std::string_view PlayerName();
    Json Save();

    /// Holds the field against the request unless it is sound.
    void Require(bool isSound, std::string_view name);

    bool failed() const { return badField_.has_value(); }

    /// Names the first bad field, but never its value, which may be a password.
    ServiceAnswer Refusal() const;

private:
    FormFields fields_;
    std::optional<std::string> badField_;
};

}  // namespace vask
