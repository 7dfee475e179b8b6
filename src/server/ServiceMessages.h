#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "base/Result.h"

namespace vask {

/// Far above the upload of three full slots.
inline constexpr size_t kMaxRequestBytes = size_t{1024} * 1024;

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
    TooLarge = 413,
    TooManyRequests = 429,
    Unavailable = 503,
};

/// What the `GameService` answers.
struct ServiceAnswer {
    static ServiceAnswer Ok(std::string text = "ok") { return {ServiceStatus::Ok, std::move(text)}; }

    /// The answer when the server itself is at fault. The reason is logged, not sent.
    static ServiceAnswer Failed(const Error& error) {
        LogError("server: {}", error.message);
        return {ServiceStatus::Unavailable, "unavailable"};
    }

    /// The answer to an upload, by how storing it went.
    static ServiceAnswer Stored(const Status& status) { return status ? Ok() : Failed(status.error()); }

    ServiceStatus status = ServiceStatus::Ok;
    std::string text;
};

}  // namespace vask
