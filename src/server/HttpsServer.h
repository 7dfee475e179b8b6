#pragma once

#include <memory>
#include <string>

#include "base/Result.h"

namespace httplib {
class SSLServer;
}

namespace vask {

class GameService;

/// Serves a `GameService` over HTTPS. It logs no requests, since a take-over's password travels in the address.
class HttpsServer {
public:
    HttpsServer(GameService& service, const std::string& certificateFile, const std::string& keyFile);
    ~HttpsServer();

    /// Takes the port, or any free one for 0, and gives its number. Clients may connect from then on.
    Result<int> Bind(const std::string& host, int port);

    /// Answers requests for as long as the process lives.
    Status Serve();

private:
    std::unique_ptr<httplib::SSLServer> http_;
    int socket_ = -1;
};

}  // namespace vask
