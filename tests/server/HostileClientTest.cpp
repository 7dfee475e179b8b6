#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>

#include "ServiceTest.h"
#include "base/codec/Base64.h"
#include "base/math/SecureRandom.h"
#include "engine/net/HttpTransport.h"
#include "support/ServerProcess.h"

namespace vask {
namespace {

constexpr int kSocketsPerAddress = 4;

/// A bare TCP connection to the server from an address of this machine's loopback range.
class RawSocket {
public:
    RawSocket(int port, const char* from) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &address.sin_addr);
        isConnected_ = bind(handle_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        address.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        isConnected_ = isConnected_ && connect(handle_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawSocket() { close(handle_); }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    /// Whether the server has closed it, waiting that long to find out.
    bool IsClosed(int milliseconds) const {
        pollfd wait{.fd = handle_, .events = POLLIN};
        char byte = 0;
        return !isConnected_ || (poll(&wait, 1, milliseconds) == 1 && recv(handle_, &byte, 1, MSG_DONTWAIT) <= 0);
    }

    void SendByte(char byte) const { send(handle_, &byte, 1, MSG_NOSIGNAL); }

    /// Sends the request over TLS and reads, as a client that reads until the server closes, for at most that long.
    /// Gives what was read, or nothing unless the server closed the connection in time.
    std::optional<std::string> AskUntilClosed(std::string_view request, int milliseconds) const {
        const timeval wait{.tv_sec = 0, .tv_usec = suseconds_t{milliseconds} * 1000};
        setsockopt(handle_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
        const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
        SSL_set_fd(tls.get(), handle_);
        if (!isConnected_ || SSL_connect(tls.get()) != 1) return std::nullopt;
        SSL_write(tls.get(), request.data(), static_cast<int>(request.size()));
        std::string answer;
        char bytes[4096];
        int size = 0;
        while ((size = SSL_read(tls.get(), bytes, sizeof bytes)) > 0) answer.append(bytes, static_cast<size_t>(size));
        if (SSL_get_error(tls.get(), size) != SSL_ERROR_ZERO_RETURN) return std::nullopt;
        return answer;
    }

private:
    int handle_ = socket(AF_INET, SOCK_STREAM, 0);
    bool isConnected_ = false;
};

class HostileClientTest : public testing::Test {
protected:
    HostileClientTest() { EXPECT_TRUE(server.Start()); }

    int Ask(const HttpRequest& request) const {
        const std::shared_ptr<HttpTransport> transport = server.MakeTransport();
        transport->Send(1, request);
        return transport->Poll().at(0).response.status;
    }
    int UploadProfile(const std::string& userId, const std::string& save) const {
        return Ask(
            HttpRequest::Post(server.address() + std::string(Endpoint::kNewProfilePost), ProfileForm(userId, save)));
    }
    int Version() const { return Ask(HttpRequest::Get(server.address() + std::string(Endpoint::kVersion))); }

    ServerProcess server{{"--request-seconds=1", "--idle-seconds=1",
                          fmt::format("--sockets-per-address={}", kSocketsPerAddress), "--upload-kib=512"}};
};

TEST_F(HostileClientTest, EachAttackIsRefusedWhileAGoodRequestStillPasses) {
    // Each holds what it attacks with while `meanwhile` asks a good request, and says whether it was refused.
    using Attack = std::function<bool(const std::function<void()>& meanwhile)>;
    const std::pair<const char*, Attack> attacks[] = {
        {"a byte of a request at a time",
         [&](const auto& meanwhile) {
             const RawSocket slow(server.port(), "127.0.0.2");
             meanwhile();
             for (int byte = 0; byte < 50; ++byte) {  // Ten times as long as its time.
                 if (slow.IsClosed(100)) return true;
                 slow.SendByte("\x16\x03\x01\x02\x00"[byte % 5]);
             }
             return false;
         }},
        {"more idle sockets than an address may hold",
         [&](const auto& meanwhile) {
             std::vector<std::unique_ptr<RawSocket>> idle;
             idle.reserve(kSocketsPerAddress + 2);
             for (int i = 0; i < kSocketsPerAddress + 2; ++i) {
                 idle.push_back(std::make_unique<RawSocket>(server.port(), "127.0.0.3"));
             }
             meanwhile();
             const bool isSurplusClosed = idle[kSocketsPerAddress]->IsClosed(500) && idle.back()->IsClosed(500);
             const bool isHeldOpen = !idle.front()->IsClosed(0);
             return isSurplusClosed && isHeldOpen && idle.front()->IsClosed(5000);
         }},
        {"an answer read until the connection ends",
         [&](const auto& meanwhile) {
             meanwhile();
             const RawSocket reader(server.port(), "127.0.0.4");
             // Well inside the second that a request may take, which is as long as a client may take to close.
             const std::optional<std::string> answer =
                 reader.AskUntilClosed(fmt::format("GET {} HTTP/1.0\r\n\r\n", Endpoint::kVersion), 600);
             return answer && answer->starts_with("HTTP/1.0 200") && answer->ends_with("}");
         }},
        {"a save that unpacks to 8 MiB of zeros",
         [&](const auto& meanwhile) {
             std::string zeros = "{\"a\":[0";
             for (int i = 0; i < (4 << 20) - 16; ++i) zeros += ",0";
             const int status = UploadProfile("bomb", JsonCompressor::CompressJson(zeros + "]}"));
             meanwhile();
             return status == 400;
         }},
        {"profiles under fresh ids",
         [&](const auto& meanwhile) {
             const std::string bulky = JsonCompressor::CompressJson(
                 fmt::format(R"({{"noise":"{}"}})", EncodeBase64(SecureRandomBytes(40'000))));
             int status = 200;
             for (int i = 0; i < 100 && status == 200; ++i) status = UploadProfile(fmt::format("flood{}", i), bulky);
             meanwhile();
             return status == 429;
         }},
    };
    for (const auto& [name, attack] : attacks) {
        int status = 0;
        EXPECT_TRUE(attack([&] { status = Version(); })) << name;
        EXPECT_EQ(status, 200) << name;
    }
}

}  // namespace
}  // namespace vask
