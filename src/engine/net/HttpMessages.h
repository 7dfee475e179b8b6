#pragma once

#include <string>
#include <vector>

namespace vask {

/// One field of a form or a query, not yet encoded.
struct FormField {
    std::string name;
    std::string value;

    bool operator==(const FormField&) const = default;
};

using Form = std::vector<FormField>;

/// "name=value&name=value" with everything but letters, digits and "-._~" percent-encoded.
std::string EncodeForm(const Form& form);

enum class HttpMethod { Get, Post };

struct HttpRequest {
    /// The fields of `query` are encoded onto the end of the address.
    static HttpRequest Get(std::string url, const Form& query = {});
    static HttpRequest Post(std::string url, Form form);

    HttpMethod method = HttpMethod::Get;
    std::string url;
    Form form;  ///< The body of a POST.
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
