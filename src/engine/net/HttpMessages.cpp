#include "engine/net/HttpMessages.h"

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace vask {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void AppendEncoded(std::string& out, std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    for (const unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += {'%', kHexDigits[c / 16], kHexDigits[c % 16]};
        }
    }
}

}  // namespace

std::string EncodeForm(const Form& form) {
    std::string out;
    for (const FormField& field : form) {
        if (!out.empty()) out += '&';
        AppendEncoded(out, field.name);
        out += '=';
        AppendEncoded(out, field.value);
    }
    return out;
}

HttpRequest HttpRequest::Get(std::string url, const Form& query) {
    if (!query.empty()) url += (url.find('?') == std::string::npos ? '?' : '&') + EncodeForm(query);
    return {.method = HttpMethod::Get, .url = std::move(url)};
}

HttpRequest HttpRequest::Post(std::string url, Form form) {
    return {.method = HttpMethod::Post, .url = std::move(url), .form = std::move(form)};
}

HttpResponse HttpResponse::Answered(int status, std::string text) {
    if (status / 100 == 2) return {HttpResult::Success, status, std::move(text)};
    return {HttpResult::HttpError, status, std::move(text), fmt::format("HTTP status {}", status)};
}

HttpResponse HttpResponse::Unreachable(std::string reason) {
    return {.result = HttpResult::ConnectionError, .error = std::move(reason)};
}

}  // namespace vask
