/*
 * Runs the game over real TLS against a local HTTPS server that can be told to misbehave, and
 * checks what the title screen offers and that the save does not suffer. The server answers on
 * threads of its own and reads the shared fault at each request. StartWith picks the fault, builds
 * a matching transport, restarts the game and waits until the network is quiet. A fault can also
 * be set afterwards, to strike between the title and the login.
 */
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Stage.h"
#include "engine/ui/UiProbe.h"
#include "model/save/Current.h"
#include "online/TimeStamper.h"
#include "protocol/Endpoints.h"
#include "shell/dialogs/LoadingPanel.h"
#include "support/GameTest.h"
#include "support/TestCertificate.h"
#include "title/StoreKakuninPanel.h"
#include "title/TitleMaster.h"

namespace vask {
namespace {

using namespace std::chrono_literals;

constexpr int64_t kLastLogin = 1'700'000'000;

enum class Fault { None, Busy, Silent, Nonsense, Down, Untrusted, Maintenance, NeedsUpdate };

/// The game against an HTTPS server that misbehaves on demand.
class BadServerTest : public GameTest {
protected:
    BadServerTest() {
        server_.Get(".*", [this](const httplib::Request& in, httplib::Response& out) { Serve(in, out); });
        // Binding comes before the thread starts, since the system picks the port and the address
        // needs it. The constructor then waits until the server runs, so that no request or stop
        // comes too early.
        address_ = "https://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    // The order matters. The game and its transport go first, so no client is left. Then the fault
    // is cleared, because a handler held by Silent would otherwise loop on and the join would
    // never return.
    ~BadServerTest() override {
        application.reset();
        config.engine.httpTransport.reset();
        fault = Fault::None;
        StopServer();
    }

    void SetUp() override {
        ASSERT_TRUE(RestartWithSave([](SaveData& save) { save.slotInPlay().oldTimeStamp = kLastLogin; }));
    }

    void StopServer() {
        // Makes a second call harmless: the destructor calls this again after a test has already
        // stopped the server.
        if (!listener_.joinable()) return;
        server_.stop();
        listener_.join();
    }

    void StartWith(Fault newFault) {
        fault = newFault;
        if (newFault == Fault::Down) StopServer();
        CurlSettings settings;
        // The server's certificate is its own authority here, so leaving it out of the settings is
        // enough to make the connection untrusted.
        if (newFault != Fault::Untrusted) settings.caFile = certificate_.certificateFile();
        // A silent server is noticed by the timeout alone, and a short one keeps the test quick.
        if (newFault == Fault::Silent) settings.timeoutMilliseconds = 200;
        config.engine.httpTransport = std::make_shared<CurlTransport>(settings);
        config.serverAddress = address_;
        ASSERT_TRUE(Restart());
        AwaitAnswers();
    }

    /// The network takes real time, however fast the frames go. Errors logged meanwhile are expected.
    void AwaitAnswers() {
        constexpr int kFramesToSettle = 90;
        // Runs at least 90 frames so that the screens can react, and goes on for as long as a
        // request is open. The sleep gives the server real time, which simulated frames do not.
        for (int frame = 0; frame < kFramesToSettle || HttpClient::Get().isBusy(); ++frame) {
            application->Step();
            if (HttpClient::Get().isBusy()) std::this_thread::sleep_for(5ms);
        }
        (void)driver->CheckLog();
        log.Take(LogLevel::Error);
    }

    static TitleMaster& title() { return *TitleMaster::Instance; }

    // Atomic because the test changes it while server threads read it.
    std::atomic<Fault> fault = Fault::None;

private:
    // A request held by Silent is released as soon as the fault changes, and is then answered
    // according to the new one. Busy leaves the body valid, so that the status alone is at fault.
    void Serve(const httplib::Request& in, httplib::Response& out) {
        while (fault == Fault::Silent) std::this_thread::sleep_for(1ms);
        out.body = in.path == Endpoint::kTime ? "1800000000" : R"({"version": 1})";
        if (fault == Fault::Busy) out.status = 503;
        if (fault == Fault::Nonsense) out.body = "<html>\xff";
        if (fault == Fault::Maintenance) out.body = R"({"version": -1})";
        if (fault == Fault::NeedsUpdate) out.body = R"({"version": 99999})";
    }

    // Declared ahead of the server, whose initializer reads the file names from it.
    TestCertificate certificate_;
    httplib::SSLServer server_{certificate_.certificateFile().c_str(), certificate_.keyFile().c_str()};
    std::thread listener_;
    std::string address_;
};

TEST_F(BadServerTest, TheTitleExplainsWhyItCannotStartAndLeavesTheSaveAlone) {
    const std::string before = SaveData::GetJson();
    // Down has to come last, because it stops the server and nothing starts it again.
    for (const Fault tried : {Fault::None, Fault::Busy, Fault::Silent, Fault::Nonsense, Fault::Untrusted,
                              Fault::Maintenance, Fault::NeedsUpdate, Fault::Down}) {
        SCOPED_TRACE(static_cast<int>(tried));
        StartWith(tried);
        EXPECT_EQ(static_cast<bool>(FindPressable("start")), tried == Fault::None);
        EXPECT_EQ(title().storeKakuninPanel->object().isShown(), tried == Fault::NeedsUpdate);
        EXPECT_EQ(title().maintenanceDialog->isShown(), tried != Fault::None && tried != Fault::NeedsUpdate);
        EXPECT_TRUE(SaveData::GetJson() == before);
    }
}

TEST_F(BadServerTest, ABusyOrBabblingServerLetsThePlayerInOnTheLastLoginsTime) {
    for (const Fault tried : {Fault::Busy, Fault::Nonsense}) {
        StartWith(Fault::None);
        // The title needs a healthy server to let the player in, so the fault begins just before
        // the login asks for the time.
        fault = tried;
        TimeStamper::Instance->GetServerTimeAndLogin();
        AwaitAnswers();
        ASSERT_TRUE(driver->WaitForScene("Home"));
        // The time continues from the 1'700'000'000 in the save and not from the server's
        // 1'800'000'000. Such a login counts neither as a play nor as a new day.
        EXPECT_NEAR(TimeStamper::Instance->GetNowTime(), kLastLogin, 60);
        EXPECT_EQ(CurrentSlot().kiroku.playCount, 0);
        EXPECT_EQ(CurrentSlot().addCheckDay, 0);
    }
}

TEST_F(BadServerTest, AServerThatGoesDownBeforeTheLoginLeavesThePlayerOnTheTitle) {
    StartWith(Fault::None);
    StopServer();
    ASSERT_TRUE(Play("tap start\n wait 1\n tap slot0/play"));
    AwaitAnswers();
    EXPECT_EQ(ActiveSceneName(), "Title");
    EXPECT_FALSE(title().loadingPanel->object().isShown());
    EXPECT_TRUE(FindPressable("retry"));
    EXPECT_EQ(SaveData::Instance().allDataPlayCount, 0);
}

TEST_F(BadServerTest, ADamagedBuiltInDatabaseDoesNotLockThePlayerOut) {
    // The running game is closed before its database is overwritten. The temporary stream is
    // closed at the end of its statement, so the restart finds the whole damaged file.
    application.reset();
    driver.reset();
    std::ofstream(std::filesystem::path(saves.path()) / "server.db") << std::string(4096, 'x');
    ASSERT_TRUE(Restart());
    AwaitAnswers();
    EXPECT_TRUE(FindPressable("start"));
}

}  // namespace
}  // namespace vask
