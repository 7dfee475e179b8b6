#include "app/ServerLink.h"

#include <filesystem>
#include <utility>

#include "base/Log.h"
#include "base/json/JsonWriter.h"
#include "protocol/Endpoints.h"
#include "protocol/ServerRecords.h"

namespace vask {
namespace {

constexpr char kDatabaseName[] = "server.db";

ServiceRequest ToServiceRequest(const HttpRequest& request) {
    const size_t mark = request.url.find('?');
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
    engine.httpTransport = std::make_shared<ServerLink>(config);
    return engine;
}

ServerLink::ServerLink(const ApplicationConfig& config)
    : network_(config.engine.httpTransport),
      options_{.databaseFile = std::filesystem::path(config.saveFolder) / kDatabaseName,
               .assetsFolder = config.engine.assetsFolder,
               .now = config.wallClock} {}

void ServerLink::Send(Ticket ticket, const HttpRequest& request) {
    if (request.url.starts_with('/')) {
        ServiceAnswer answer = AskBuiltInServer(ToServiceRequest(request));
        answered_.push_back({ticket, HttpResponse::Answered(static_cast<int>(answer.status), std::move(answer.text))});
    } else if (network_) {
        network_->Send(ticket, request);
    } else {
        answered_.push_back({ticket, HttpResponse::Unreachable("No network")});
    }
}

std::vector<HttpTransport::Finished> ServerLink::Poll() {
    std::vector<Finished> finished = std::exchange(answered_, {});
    if (!network_) return finished;
    for (Finished& remote : network_->Poll()) finished.push_back(std::move(remote));
    return finished;
}

ServiceAnswer ServerLink::AskBuiltInServer(const ServiceRequest& request) {
    if (!service_) {
        std::error_code reportedByOpen;
        std::filesystem::create_directories(std::filesystem::path(options_.databaseFile).parent_path(), reportedByOpen);
        Result<std::unique_ptr<GameService>> opened = GameService::Open(options_);
        if (!opened) {
            LogError("the built-in server cannot start: {}", opened.error().message);
            return AnswerWithoutDatabase(request);
        }
        service_ = *std::move(opened);
    }
    return service_->Handle(request);
}

/// A damaged database must not lock the player out of a sound save, so the title still gets what it needs.
ServiceAnswer ServerLink::AnswerWithoutDatabase(const ServiceRequest& request) const {
    if (request.path == Endpoint::kVersion) return ServiceAnswer::Ok(ToJson(ServerStatus{}));
    if (request.path == Endpoint::kTime) return ServiceAnswer::Ok(std::to_string(options_.now()));
    return {.status = ServiceStatus::Unavailable};
}

}  // namespace vask
