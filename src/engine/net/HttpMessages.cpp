/*
 * Builds the request and response values that `HttpTransport` carries, setting a response's
 * result, status and error text together so that they agree.
 */
#include "engine/net/HttpMessages.h"

#include <fmt/core.h>

#include <utility>

namespace vask {

HttpRequest HttpRequest::Get(std::string url, const FormFields& query) {
    // An address that already holds a question mark, as `/a?x=1` does, takes the fields after `&`;
    // without fields it stays as it came.
    if (!query.empty()) url += (url.find('?') == std::string::npos ? '?' : '&') + EncodeForm(query);
    return {.method = HttpMethod::Get, .url = std::move(url)};
}

HttpRequest HttpRequest::Post(std::string url, FormFields form) {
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
