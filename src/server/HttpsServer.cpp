#include "server/HttpsServer.h"

#include <sys/resource.h>

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "server/AddressSlots.h"
#include "server/GameService.h"

namespace vask {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;
using Seconds = std::chrono::seconds;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

constexpr size_t kMaxPathBytes = 128;
constexpr size_t kMaxHeaderBytes = size_t{8} * 1024;
constexpr int kRequestsPerConnection = 1000;
constexpr int kMostNetworkThreads = 4;  // TLS and HTTP, for every connection at once.
constexpr int kServiceThreads = 16;     // The service's own work, for the requests that have arrived whole.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);  // When no socket can be had.

std::string_view View(beast::string_view text) {
    return {text.data(), text.size()};
}

Response Answer(const ServiceAnswer& answer, unsigned version, bool keepAlive) {
    Response response(static_cast<http::status>(answer.status), version);
    response.set(http::field::cache_control, "no-store");
    const bool isJson = answer.text.starts_with('{') || answer.text.starts_with('[');
    response.set(http::field::content_type, isJson ? "application/json" : "text/plain; charset=utf-8");
    response.body() = answer.text;
    response.keep_alive(keepAlive);
    response.prepare_payload();
    return response;
}

/// Answers all that needs no body; nothing for a POST whose body is worth reading.
std::optional<ServiceAnswer> AnswerHead(const http::request_parser<http::string_body>& parser) {
    const auto& request = parser.get();
    const std::string_view target = View(request.target());
    if (target.substr(0, target.find('?')).size() > kMaxPathBytes) {
        return ServiceAnswer{ServiceStatus::NotFound, "no such path"};
    }
    if (request.method() != http::verb::get && request.method() != http::verb::post) {
        return ServiceAnswer{ServiceStatus::WrongMethod, "wrong method"};
    }
    const std::string_view type = View(request[http::field::content_type]);
    if (request.method() == http::verb::post &&
        (type.starts_with("multipart/") || request.count(http::field::content_encoding) > 0)) {
        return ServiceAnswer{ServiceStatus::Malformed, "expected a plain form"};
    }
    return std::nullopt;
}

ServiceRequest ToService(Request& request, const std::string& client) {
    const std::string_view target = View(request.target());
    const size_t mark = target.find('?');
    const bool isPost = request.method() == http::verb::post;
    std::string fields =
        isPost ? std::move(request.body()) : std::string(mark == target.npos ? "" : target.substr(mark + 1));
    return {isPost, std::string(target.substr(0, mark)), std::move(fields), client};
}

/// What every connection shares.
struct Shared {
    GameService& service;
    const ConnectionLimits limits;
    ssl::context tls{ssl::context::tls_server};
    AddressSlots slots{limits.perAddress};
    asio::thread_pool workers{kServiceThreads};
};

/// One client's connection, from its handshake to its close. Each step is a handler that holds the connection alive
/// while it waits; none of them blocks a thread.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Shared& shared, tcp::socket socket, std::string client, std::string slot)
        : shared_(shared), stream_(std::move(socket), shared.tls), client_(std::move(client)), slot_(std::move(slot)) {}
    ~Connection() { shared_.slots.Release(slot_); }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Start() {
        // The first request's time runs from the connection on, through the handshake.
        Socket().expires_after(Seconds(shared_.limits.requestSeconds));
        stream_.async_handshake(ssl::stream_base::server, [self = shared_from_this()](const ErrorCode& error) {
            if (!error) self->ReadHead();
        });
    }

private:
    beast::tcp_stream& Socket() { return beast::get_lowest_layer(stream_); }

    /// Waits for the first byte of the next request, then gives the whole request its time.
    void AwaitNext() {
        if (buffer_.size() > 0) {
            Socket().expires_after(Seconds(shared_.limits.requestSeconds));
            ReadHead();
            return;
        }
        Socket().expires_after(Seconds(shared_.limits.idleSeconds));
        constexpr size_t kFirstBytes = 4096;
        stream_.async_read_some(buffer_.prepare(kFirstBytes),
                                [self = shared_from_this()](const ErrorCode& error, size_t size) {
                                    if (error) return;
                                    self->buffer_.commit(size);
                                    self->Socket().expires_after(Seconds(self->shared_.limits.requestSeconds));
                                    self->ReadHead();
                                });
    }

    void ReadHead() {
        parser_.emplace();
        parser_->header_limit(kMaxHeaderBytes);
        parser_->body_limit(kMaxRequestBytes);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](const ErrorCode& error, size_t) { self->OnHead(error); });
    }

    void OnHead(const ErrorCode& error) {
        if (error) {
            Refuse(error);
            return;
        }
        if (std::optional<ServiceAnswer> answer = AnswerHead(*parser_); answer) {
            // Its body, if any, is not worth reading; the connection ends with the answer.
            Send(Answer(*answer, parser_->get().version(), false));
            return;
        }
        if (beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
            goAhead_ = std::make_unique<http::response<http::empty_body>>(http::status::continue_, 11);
            http::async_write(stream_, *goAhead_, [self = shared_from_this()](const ErrorCode& sent, size_t) {
                if (!sent) self->ReadBody();
            });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](const ErrorCode& error, size_t) {
            if (error) {
                self->Refuse(error);
            } else {
                self->Ask();
            }
        });
    }

    /// Answers a request that cannot be read, if the client is still there to hear it.
    void Refuse(const ErrorCode& error) {
        if (error == beast::error::timeout || error == asio::error::eof || error == ssl::error::stream_truncated ||
            error == asio::error::operation_aborted || error == asio::error::connection_reset) {
            return;
        }
        const bool isTooLarge = error == http::error::body_limit;
        const ServiceAnswer answer = isTooLarge ? ServiceAnswer{ServiceStatus::TooLarge, "too large"}
                                                : ServiceAnswer{ServiceStatus::Malformed, "malformed request"};
        Send(Answer(answer, 11, false));
    }

    /// Hands the request to the service on a thread of its own, and the answer back to the connection.
    void Ask() {
        ++requests_;
        Request request = parser_->release();
        const bool keepAlive = request.keep_alive() && requests_ < kRequestsPerConnection;
        asio::post(shared_.workers, [self = shared_from_this(), request = std::move(request), keepAlive]() mutable {
            const unsigned version = request.version();
            Response response =
                Answer(self->shared_.service.Handle(ToService(request, self->client_)), version, keepAlive);
            asio::post(self->stream_.get_executor(),
                       [self, response = std::move(response)]() mutable { self->Send(std::move(response)); });
        });
    }

    void Send(Response response) {
        response_ = std::make_unique<Response>(std::move(response));
        Socket().expires_after(Seconds(shared_.limits.requestSeconds));
        http::async_write(stream_, *response_, [self = shared_from_this()](const ErrorCode& error, size_t) {
            if (error) return;
            if (self->response_->keep_alive()) {
                self->AwaitNext();
            } else {
                self->Close();
            }
        });
    }

    /// Tells the client that the connection ends, as its answer said, so that one reading to the end hears it at once.
    /// Then reads whatever it still sends, until it closes too or its time is up: a body too large is refused before it
    /// has all arrived, and the answer is not to be lost to a reset.
    void Close() {
        Socket().expires_after(Seconds(shared_.limits.requestSeconds));
        stream_.async_shutdown([self = shared_from_this()](const ErrorCode&) {
            ErrorCode broken;
            if (!self->Socket().socket().shutdown(tcp::socket::shutdown_send, broken)) self->Drain();
        });
    }

    void Drain() {
        constexpr size_t kChunk = size_t{16} * 1024;
        buffer_.clear();
        Socket().async_read_some(buffer_.prepare(kChunk), [self = shared_from_this()](const ErrorCode& error, size_t) {
            if (!error) self->Drain();
        });
    }

    Shared& shared_;
    beast::ssl_stream<beast::tcp_stream> stream_;
    const std::string client_;
    const std::string slot_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::unique_ptr<Response> response_;                         ///< Held while it is sent.
    std::unique_ptr<http::response<http::empty_body>> goAhead_;  ///< "100 Continue", held while it is sent.
    int requests_ = 0;
};

/// Every file a connection may need: the usual soft limit of 1,024 would stop the server at some 1,000 connections.
void RaiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// Whether the file can be opened and has something in it, which TLS's own errors do not tell.
bool IsReadable(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return in.peek() != std::ifstream::traits_type::eof();
}

/// Names the file at fault, and what is wrong with it.
Status ReadCertificate(ssl::context& tls, const std::string& certificateFile, const std::string& keyFile) {
    for (const std::string& file : {certificateFile, keyFile}) {
        if (!IsReadable(file)) return Fail("cannot read {}: it is missing, empty or not a file", file);
    }
    ErrorCode error;
    if (tls.use_certificate_chain_file(certificateFile, error)) {
        return Fail("{} holds no certificate chain in PEM: {}", certificateFile, error.message());
    }
    if (tls.use_private_key_file(keyFile, ssl::context::pem, error)) {
        return Fail("{} holds no private key in PEM that fits the certificate: {}", keyFile, error.message());
    }
    if (SSL_CTX_check_private_key(tls.native_handle()) != 1) {
        return Fail("the private key {} is not that of the certificate {}", keyFile, certificateFile);
    }
    return {};
}

}  // namespace

struct HttpsServer::Parts {
    Parts(GameService& service, ConnectionLimits limits) : shared{service, limits} {}

    void Accept() {
        acceptor.async_accept(asio::make_strand(network), [this](const ErrorCode& error, tcp::socket socket) {
            if (error) {
                // Out of sockets: try again once some have closed, rather than at once and for ever.
                pause.expires_after(kAcceptPause);
                pause.async_wait([this](const ErrorCode&) { Accept(); });
                return;
            }
            ErrorCode broken;
            const tcp::endpoint peer = socket.remote_endpoint(broken);
            // Each answer goes out whole at once, rather than waiting on the client's acknowledgement of the last.
            const bool isSound = !broken && !socket.set_option(tcp::no_delay(true), broken);
            std::optional<std::string> slot;
            if (isSound && (slot = shared.slots.Take(peer.address().to_string()))) {
                std::make_shared<Connection>(shared, std::move(socket), peer.address().to_string(), *std::move(slot))
                    ->Start();
            }
            Accept();
        });
    }

    Shared shared;
    asio::io_context network;
    tcp::acceptor acceptor{network};
    asio::steady_timer pause{network};
    Status certificates;
};

HttpsServer::HttpsServer(GameService& service, const std::string& certificateFile, const std::string& keyFile,
                         ConnectionLimits limits)
    : parts_(std::make_unique<Parts>(service, limits)) {
    ssl::context& tls = parts_->shared.tls;
    tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                    ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    (void)SSL_CTX_set_mode(tls.native_handle(), SSL_MODE_RELEASE_BUFFERS);  // An idle connection keeps no buffers.
    parts_->certificates = ReadCertificate(tls, certificateFile, keyFile);
}

HttpsServer::~HttpsServer() {
    parts_->network.stop();
    parts_->shared.workers.join();
}

Result<int> HttpsServer::Bind(const std::string& host, int port) {
    if (!parts_->certificates) return parts_->certificates.error();
    ErrorCode error;
    const tcp::resolver::results_type found =
        tcp::resolver(parts_->network).resolve(host, std::to_string(port), tcp::resolver::passive, error);
    if (error || found.empty()) return Fail("cannot listen on {} port {}: {}", host, port, error.message());

    tcp::acceptor& acceptor = parts_->acceptor;
    const tcp::endpoint at = found.begin()->endpoint();
    // SO_REUSEADDR alone: with SO_REUSEPORT a second server would silently share the port.
    if (acceptor.open(at.protocol(), error) || acceptor.set_option(tcp::acceptor::reuse_address(true), error) ||
        acceptor.bind(at, error) || acceptor.listen(asio::socket_base::max_listen_connections, error)) {
        return Fail("cannot listen on {} port {}: {}", host, port, error.message());
    }
    return acceptor.local_endpoint().port();
}

Status HttpsServer::Serve() {
    if (!parts_->acceptor.is_open()) return Fail("cannot accept connections");
    RaiseFileLimit();
    parts_->Accept();
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostNetworkThreads);
    std::vector<std::thread> network;
    for (int i = 1; i < threads; ++i) network.emplace_back([this] { parts_->network.run(); });
    parts_->network.run();
    for (std::thread& thread : network) thread.join();
    return Fail("cannot accept connections");
}

}  // namespace vask
