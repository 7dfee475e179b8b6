#pragma once

#include <memory>
#include <vector>

#include "app/ApplicationConfig.h"
#include "app/BuiltInServer.h"
#include "engine/net/HttpTransport.h"

namespace vask {

/// The game's way to its server. An address with a host goes to the network; a bare path is answered by the built-in
/// server, inside this process and always by the next frame, from a database in the save folder.
class ServerLink final : public HttpTransport {
public:
    /// The engine's part of `config`, with a link in front of its transport.
    static EngineConfig InsertInto(const ApplicationConfig& config);

    explicit ServerLink(const ApplicationConfig& config);

    void Send(Ticket ticket, const HttpRequest& request) override;
    std::vector<Finished> Poll() override;

private:
    std::shared_ptr<HttpTransport> network_;
    BuiltInServer builtIn_;
    std::vector<Finished> unreachable_;
};

}  // namespace vask
