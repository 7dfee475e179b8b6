/*
 * Sorts requests by their address as they are sent, and gathers the answers from each way in
 * `Poll`. The link holds both the built-in server and the transport that was configured before it.
 */
#include "app/ServerLink.h"

#include <filesystem>
#include <utility>

namespace vask {
namespace {

constexpr char kDatabaseName[] = "server.db";

ServiceRequest ToServiceRequest(const HttpRequest& request) {
    const size_t mark = request.url.find('?');
    // "/a?b=1" gives the path "/a" and the query "b=1". Without a mark the query is empty and
    // `substr(0, npos)` below keeps the whole address. A Post takes its fields from the form
    // instead.
    const std::string query = mark == std::string::npos ? "" : request.url.substr(mark + 1);
    const bool isPost = request.method == HttpMethod::Post;
    return {.isPost = isPost,
            .path = request.url.substr(0, mark),
            .fields = isPost ? EncodeForm(request.form) : query,
            .client = "local"};
}

}  // namespace

EngineConfig ServerLink::InsertInto(const ApplicationConfig& config) {
    EngineConfig engine = config.engine;
    // Replaces the transport in the copy only. The link reads the former one from `config`, which
    // must still hold it, or there would be no way to the network.
    engine.httpTransport = std::make_shared<ServerLink>(config);
    return engine;
}

ServerLink::ServerLink(const ApplicationConfig& config)
    : network_(config.engine.httpTransport),
      builtIn_({.databaseFile = std::filesystem::path(config.saveFolder) / kDatabaseName,
                .assetsFolder = config.engine.assetsFolder,
                .now = config.wallClock}) {}

void ServerLink::Send(Ticket ticket, const HttpRequest& request) {
    if (request.url.starts_with('/')) {
        builtIn_.Ask(ticket, ToServiceRequest(request));
    } else if (network_) {
        network_->Send(ticket, request);
    } else {
        // Kept for the next `Poll`, so that a refusal arrives the same way as an answer.
        unreachable_.push_back({ticket, HttpResponse::Unreachable("No network")});
    }
}

std::vector<HttpTransport::Finished> ServerLink::Poll() {
    std::vector<Finished> finished = builtIn_.TakeAnswers();
    // The exchange empties the list, so each refusal is handed over once.
    for (Finished& refused : std::exchange(unreachable_, {})) finished.push_back(std::move(refused));
    if (!network_) return finished;
    for (Finished& remote : network_->Poll()) finished.push_back(std::move(remote));
    return finished;
}

}  // namespace vask
