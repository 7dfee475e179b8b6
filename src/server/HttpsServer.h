#pragma once

#include <memory>
#include <string>

#include "base/Result.h"

namespace vask {

class GameService;

/// What one client may hold of the server's connections, and for how long.
struct ConnectionLimits {
    int perAddress = 32;     ///< Connections open at once from one address (IPv6: one /64); more are closed at once.
    int requestSeconds = 5;  ///< For each request as a whole: from the connection, or from its first byte, to its
                             ///< last, and again for sending its answer.
    int idleSeconds = 5;     ///< Between the requests of a kept-alive connection.
};

/// Serves a `GameService` over HTTPS. A connection that waits costs no thread: a few threads carry every connection,
/// and a request is handed to the service only once it has arrived whole. It logs no requests, since a take-over's
/// password travels in the address.
class HttpsServer {
public:
    HttpsServer(GameService& service, const std::string& certificateFile, const std::string& keyFile,
                ConnectionLimits limits = {});
    ~HttpsServer();

    /// Takes the port, or any free one for 0, and gives its number. Clients may connect from then on.
    Result<int> Bind(const std::string& host, int port);

    /// Answers requests for as long as the process lives.
    Status Serve();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace vask
