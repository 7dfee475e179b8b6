#include "server/HttpsServer.h"

#include <httplib.h>

#include "server/GameService.h"

namespace vask {
namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

constexpr size_t kThreads = 64;  // An open connection holds one even while it is idle.
constexpr size_t kRequestsPerConnection = 1000;
constexpr size_t kMaxPathBytes = 128;

void Send(const ServiceAnswer& answer, Response& response) {
    response.status = static_cast<int>(answer.status);
    response.set_header("Cache-Control", "no-store");
    const bool isJson = answer.text.starts_with('{') || answer.text.starts_with('[');
    response.set_content(answer.text, isJson ? "application/json" : "text/plain; charset=utf-8");
}

/// The library throws on a range beyond an answer's end, and compresses far more slowly than we answer.
void IgnoreRangesAndCompression(const Request& request) {
    auto& editable = const_cast<Request&>(request);
    editable.ranges.clear();
    editable.headers.erase("Accept-Encoding");
}

std::string QueryOf(const Request& request) {
    const size_t mark = request.target.find('?');
    return mark == std::string::npos ? "" : request.target.substr(mark + 1);
}

/// Answers all that needs no body; nothing for a POST whose body is worth reading.
std::optional<ServiceAnswer> AnswerHead(GameService& service, const Request& request) {
    if (request.path.size() > kMaxPathBytes) return ServiceAnswer{ServiceStatus::NotFound, "no such path"};
    if (request.method == "GET") return service.Handle({false, request.path, QueryOf(request), request.remote_addr});
    if (request.method != "POST") return ServiceAnswer{ServiceStatus::WrongMethod, "wrong method"};
    if (request.is_multipart_form_data() || request.has_header("Content-Encoding")) {
        return ServiceAnswer{ServiceStatus::Malformed, "expected a plain form"};
    }
    return std::nullopt;
}

/// Reads the body itself, because the library's own form reader stops at 8 KiB, which is less than a save.
ServiceAnswer AnswerPost(GameService& service, const Request& request, const httplib::ContentReader& read) {
    std::string body;
    const bool isComplete =
        read([&body](const char* bytes, size_t size) { return body.append(bytes, size).size() <= kMaxRequestBytes; });
    if (body.size() > kMaxRequestBytes || request.get_header_value<uint64_t>("Content-Length") > kMaxRequestBytes) {
        return {ServiceStatus::TooLarge, "too large"};
    }
    if (!isComplete) return {ServiceStatus::Malformed, "incomplete body"};
    return service.Handle({true, request.path, std::move(body), request.remote_addr});
}

}  // namespace

HttpsServer::HttpsServer(GameService& service, const std::string& certificateFile, const std::string& keyFile)
    : http_(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(kRequestsPerConnection);
    http_->set_payload_max_length(kMaxRequestBytes);

    // In place of the library's SO_REUSEPORT, under which a second server would silently share the port.
    http_->set_socket_options([this](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        socket_ = socket;
    });

    http_->set_pre_routing_handler([&service](const Request& request, Response& response) {
        IgnoreRangesAndCompression(request);
        const std::optional<ServiceAnswer> answer = AnswerHead(service, request);
        if (answer) Send(*answer, response);
        return answer ? Routing::Handled : Routing::Unhandled;
    });
    http_->Post("[^]*", [&service](const Request& request, Response& response, const httplib::ContentReader& read) {
        Send(AnswerPost(service, request, read), response);
    });
}

HttpsServer::~HttpsServer() = default;

Result<int> HttpsServer::Bind(const std::string& host, int port) {
    if (!http_->is_valid()) return Fail("the certificate or its key cannot be read, or they do not match");
    const int bound = port == 0 ? http_->bind_to_any_port(host) : http_->bind_to_port(host, port) ? port : -1;
    if (bound < 0) return Fail("cannot listen on {} port {}", host, port);

    listen(socket_, SOMAXCONN);  // The library lets only five connections wait.
    return bound;
}

Status HttpsServer::Serve() {
    return http_->listen_after_bind() ? Status() : Fail("cannot accept connections");
}

}  // namespace vask
