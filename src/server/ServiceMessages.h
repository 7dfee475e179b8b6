#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace vask {

/// Far above the upload of three full slots.
inline constexpr size_t kMaxRequestBytes = 1024 * 1024;

/// One request to the `GameService`, however it travelled.
struct ServiceRequest {
    bool isPost = false;
    std::string path;    ///< One of `Endpoint`.
    std::string fields;  ///< Still encoded: the body of a POST, or the query of a GET.
    std::string client;  ///< The sender's address, by which wrong guesses are counted.
};

/// The HTTP statuses that the service answers with.
enum class ServiceStatus {
    Ok = 200,
    Malformed = 400,
    Forbidden = 403,
    NotFound = 404,
    WrongMethod = 405,
    LengthRequired = 411,
    TooLarge = 413,
    TooManyRequests = 429,
    Unavailable = 503,
};

/// What the `GameService` answers.
struct ServiceAnswer {
    static ServiceAnswer Ok(std::string text = "ok") { return {ServiceStatus::Ok, std::move(text)}; }

    ServiceStatus status = ServiceStatus::Ok;
    std::string text;
};

}  // namespace vask
