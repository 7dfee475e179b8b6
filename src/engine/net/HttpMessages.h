#pragma once

#include <string>

#include "base/text/Url.h"

namespace vask {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    /// The fields of `query` are encoded onto the end of the address.
    static HttpRequest Get(std::string url, const FormFields& query = {});
    static HttpRequest Post(std::string url, FormFields form);

    HttpMethod method = HttpMethod::Get;
    std::string url;
    FormFields form;  ///< The body of a POST.
};

enum class HttpResult {
    Success,
    ConnectionError,  ///< No complete answer: offline, untrusted certificate, too slow or too large.
    HttpError,        ///< The server answered with a status outside 200 to 299.
};

struct HttpResponse {
    static HttpResponse Answered(int status, std::string text);
    static HttpResponse Unreachable(std::string reason);

    bool isSuccess() const { return result == HttpResult::Success; }

    HttpResult result = HttpResult::ConnectionError;
    int status = 0;  ///< 0 after a connection error.
    std::string text;
    std::string error;  ///< What went wrong, for the log.
};

}  // namespace vask
