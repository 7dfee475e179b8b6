#include "engine/net/CurlTransport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "support/TestCertificate.h"

namespace vask {
namespace {

using httplib::Request;
using httplib::Response;

class CurlTransportTest : public testing::Test {
protected:
    CurlTransportTest() {
        const auto echo = [](const Request& in, Response& out) { out.body = in.method + in.get_param_value("a&b"); };
        server.Get("/echo", echo).Post("/echo", echo);
        server.Get("/busy", [](const Request&, Response& out) { out.status = 503; });
        server.Get("/silent", [this](const Request&, Response&) { testEnded.get_future().wait(); });
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~CurlTransportTest() override { StopServer(); }

    void StopServer() {
        if (!listener.joinable()) return;
        testEnded.set_value();
        server.stop();
        listener.join();
    }

    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port) + path; }

    HttpResponse Exchange(const HttpRequest& request) const {
        CurlTransport transport(settings);
        transport.Send(1, request);
        for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            if (const auto finished = transport.Poll(); !finished.empty()) return finished.front().response;
        }
    }

    void ExpectConnectionError(const std::string& url, const std::string& reason) const {
        const HttpResponse response = Exchange(HttpRequest::Get(url));
        EXPECT_EQ(response.result, HttpResult::ConnectionError) << url;
        EXPECT_EQ(response.status, 0);
        EXPECT_NE(response.error.find(reason), std::string::npos) << response.error;
    }

    TestCertificate certificate;
    CurlSettings settings{.caFile = certificate.certificateFile()};
    httplib::SSLServer server{certificate.certificateFile().c_str(), certificate.keyFile().c_str()};
    std::promise<void> testEnded;
    std::thread listener;
    int port = 0;
};

TEST_F(CurlTransportTest, FieldsReachATrustedServerUnchanged) {
    const FormFields form{{"first", "1"}, {"a&b", "勇者 +/=%&"}};
    const HttpResponse posted = Exchange(HttpRequest::Post(Url("/echo"), form));
    EXPECT_TRUE(posted.isSuccess()) << posted.error;
    EXPECT_EQ(posted.text, "POST勇者 +/=%&");
    EXPECT_EQ(Exchange(HttpRequest::Get(Url("/echo"), form)).text, "GET勇者 +/=%&");
}

TEST_F(CurlTransportTest, ABusyServerIsAnHttpError) {
    const HttpResponse response = Exchange(HttpRequest::Get(Url("/busy")));
    EXPECT_EQ(response.result, HttpResult::HttpError);
    EXPECT_EQ(response.status, 503);
}

TEST_F(CurlTransportTest, RefusesWhatItCannotTrust) {
    ExpectConnectionError("http://127.0.0.1:" + std::to_string(port) + "/echo", "protocol");
    ExpectConnectionError("file://" + certificate.keyFile(), "protocol");
    ExpectConnectionError("https://localhost:" + std::to_string(port) + "/echo", "certificate");
    settings.caFile.clear();
    ExpectConnectionError(Url("/echo"), "certificate");
}

TEST_F(CurlTransportTest, GivesUpOnAHugeAnswerASilentServerAndADeadOne) {
    settings.maxAnswerBytes = 2;
    ExpectConnectionError(Url("/echo"), "too large");
    settings.timeoutMilliseconds = 300;
    ExpectConnectionError(Url("/silent"), "Timeout");
    StopServer();
    settings.timeoutMilliseconds = CurlSettings{}.timeoutMilliseconds;
    ExpectConnectionError(Url("/echo"), "connect");
}

}  // namespace
}  // namespace vask
