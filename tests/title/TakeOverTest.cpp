/*
 * Moves a save between devices by way of a real server process and checks what each side holds
 * afterwards. A device is just a save folder here: StartOn points the config at one and restarts
 * the game. PressTransfer copies the id and password from the save into the fixture, where they
 * outlast the restarts, so it has to run before Fill or Restore can type them. All the game's
 * requests pass through SlowLine, which counts them and can hold back the answers.
 */
#include "engine/net/HttpTransport.h"
#include "engine/scene/Stage.h"
#include "engine/ui/UiProbe.h"
#include "menus/settings/TakeOverPanel.h"
#include "model/persistence/SaveID.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "support/GameTest.h"
#include "support/ServerProcess.h"

namespace vask {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Passes requests on, but can keep their answers back.
struct SlowLine : HttpTransport {
    void Send(Ticket ticket, const HttpRequest& request) override {
        ++requests;
        line->Send(ticket, request);
    }
    // Requests still go out during a stall. Their answers stay with the inner transport and arrive
    // at the first Poll after isStalled is cleared.
    std::vector<Finished> Poll() override { return isStalled ? std::vector<Finished>() : line->Poll(); }

    std::shared_ptr<HttpTransport> line;
    bool isStalled = false;
    int requests = 0;
};

/// Begins at home on the old device, which talks to a real server.
class TakeOverTest : public GameTest {
protected:
    static constexpr int64_t kGold = 12'345;

    void SetUp() override {
        const Status started = server.Start();
        ASSERT_TRUE(started) << started.error().message;
        // The transport and the address go into the config before the restart below, which brings
        // up the game that uses them.
        network->line = server.MakeTransport();
        config.serverAddress = server.address();
        config.engine.httpTransport = network;
        ASSERT_TRUE(RestartWithSave([](SaveData& save) { save.saveSlots[0]._gold = kGold; }));
        ASSERT_TRUE(LogIn());
    }

    testing::AssertionResult PressTransfer() {
        Hub().takeOverPanel->PanelInit();
        // 5.1 seconds get past the five for which the panel keeps its button locked after opening.
        const auto pressed = Play("wait 5.1\n tap transfer\n wait 0.5");
        // Read even when the press failed, so the values count only if the caller has checked the
        // result.
        id = SaveData::Instance().userId;
        password = SaveData::Instance().password;
        return pressed;
    }

    testing::AssertionResult StartOn(const TempFolder& device) {
        config.saveFolder = device.path();
        const auto started = Restart();
        return started ? Play("wait 1") : started;
    }

    testing::AssertionResult Fill(const std::string& typedPassword) {
        return Play(fmt::format("wait 0.5\n tap userId\n type {}\n tap password\n type {}", id, typedPassword));
    }

    testing::AssertionResult Restore(const std::string& typedPassword) {
        const auto filled = Fill(typedPassword);
        return filled ? Play("tap load\n wait 1.5") : filled;
    }

    static bool CanPress(std::string_view widget) { return static_cast<bool>(FindPressable(widget)); }

    ServerProcess server;
    std::shared_ptr<SlowLine> network = std::make_shared<SlowLine>();
    TempFolder newDevice;
    std::string id;
    std::string password;
};

TEST_F(TakeOverTest, SaveMovesToAnotherDeviceOnceAndTheOldOneStops) {
    ASSERT_TRUE(PressTransfer());
    ASSERT_TRUE(Play("back\n back"));
    EXPECT_THAT(ObserveGame().texts, testing::IsSupersetOf({id, password}));

    // The server is killed and started again between the two halves, so the new device can get the
    // save only if the server had stored it for good.
    server.Kill();
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(StartOn(newDevice));
    ASSERT_TRUE(Play("tap restore"));
    ASSERT_TRUE(Restore(password));
    EXPECT_THAT(ObserveGame().texts, Contains("ID: " + id));

    // Starting the same device once more shows that the restored save and its id were written to
    // its folder.
    ASSERT_TRUE(StartOn(newDevice));
    EXPECT_EQ(SaveID::Instance().userId, id);
    ASSERT_TRUE(Play("login 0"));
    EXPECT_EQ(CurrentSlot().gold(), kGold);

    // The old device still has its handed-over save. A restore there finds nothing left to fetch,
    // and its load stays at Load with the id and password on the screen.
    ASSERT_TRUE(StartOn(saves));
    ASSERT_TRUE(Play("tap restore"));
    ASSERT_TRUE(Restore(password));
    ASSERT_TRUE(Play("tap again\n back\n goto Load\n wait 3\n back")) << "a confirmed take-over is gone";
    EXPECT_EQ(ActiveSceneName(), "Load");
    EXPECT_THAT(ObserveGame().texts, testing::IsSupersetOf({id, password}));
}

TEST_F(TakeOverTest, ButtonWaitsFiveSecondsFromEachOpening) {
    Hub().takeOverPanel->PanelInit();
    ASSERT_TRUE(Play("wait 4\n back"));
    // The second opening counts from zero: the 4 seconds of the first are lost, 4.8 is still too
    // early, and 4.8 + 0.3 = 5.1 is enough.
    Hub().takeOverPanel->PanelInit();
    ASSERT_TRUE(Play("wait 4.8"));
    EXPECT_FALSE(CanPress("transfer"));
    ASSERT_TRUE(Play("wait 0.3"));
    EXPECT_TRUE(CanPress("transfer"));
}

TEST_F(TakeOverTest, UploadHoldsTheScreenAndAFailedOneCostsNothing) {
    server.Kill();
    // With the server gone the request can only fail, but the stall keeps that result back, so
    // there is a time in which the back key can be tried on a pending upload.
    network->isStalled = true;
    ASSERT_TRUE(PressTransfer());
    ASSERT_TRUE(Play("back"));
    EXPECT_TRUE(Hub().takeOverPanel->isOpen());

    network->isStalled = false;
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_FALSE(Hub().takeOverPanel->isOpen());
    EXPECT_THAT(ObserveGame().texts, Contains(HasSubstr("The transfer failed")));
    EXPECT_FALSE(SaveData::Instance().isTakeOvered);
    EXPECT_EQ(SaveData::Instance().hikitugiCount, 0);
}

TEST_F(TakeOverTest, FifthTryIsRefusedUntilTheTitleStartsAgain) {
    ASSERT_TRUE(PressTransfer());
    ASSERT_TRUE(StartOn(saves));
    ASSERT_TRUE(Play("tap restore"));
    // Eight characters leave the load button locked. The wrong password in the loop has nine, so
    // it does reach the server.
    ASSERT_TRUE(Fill("00000000"));
    EXPECT_FALSE(CanPress("load"));
    ASSERT_TRUE(Play("back\n tap restore"));

    const int requestsBefore = network->requests;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        // Four wrong tries are followed by the right password. Five tries but four requests mean
        // that the fifth was refused without asking the server.
        ASSERT_TRUE(Restore(attempt < 5 ? "000000000" : password));
        ASSERT_TRUE(Play("tap again"));
    }
    EXPECT_EQ(network->requests - requestsBefore, 4);
    EXPECT_TRUE(SaveData::Instance().isTakeOvered);

    // Starting the title again clears the count, and the same password is accepted.
    ASSERT_TRUE(Play("goto Title\n wait 1\n tap restore"));
    ASSERT_TRUE(Restore(password));
    EXPECT_FALSE(SaveData::Instance().isTakeOvered);
}

TEST_F(TakeOverTest, FetchHoldsTheScreenAndAnUnwrittenSaveStaysOnTheServer) {
    ASSERT_TRUE(PressTransfer());
    ASSERT_TRUE(StartOn(newDevice));
    ASSERT_TRUE(Play("tap restore"));
    network->isStalled = true;
    ASSERT_TRUE(Restore(password));
    ASSERT_TRUE(Play("back"));
    EXPECT_THAT(ObserveGame().texts, Contains(password));

    // A file in the folder's place fails every write.
    std::filesystem::remove_all(newDevice.path());
    // The file is made in another folder and copied over, because newDevice.Write would make the
    // missing folder again.
    saves.Write("obstacle", "");
    std::filesystem::copy_file(saves.path() / "obstacle", newDevice.path());
    network->isStalled = false;
    // The frames are stepped directly and not through the driver, since an error in the log is
    // expected here.
    for (int frame = 0; frame < 10; ++frame) application->Step();
    EXPECT_THAT(log.Take(LogLevel::Error), Contains(HasSubstr("could not be saved")));
    (void)driver->CheckLog();
    std::filesystem::remove(newDevice.path());
    std::filesystem::create_directory(newDevice.path());

    const TempFolder thirdDevice;
    // The second device never stored the save, so the server must still have it for a third.
    ASSERT_TRUE(StartOn(thirdDevice));
    ASSERT_TRUE(Play("tap restore"));
    ASSERT_TRUE(Restore(password));
    EXPECT_EQ(CurrentSlot().gold(), kGold);
    // thirdDevice is a local and is removed at the end of this body, before the fixture, so the
    // game that saves into it has to go first.
    application.reset();
}

}  // namespace
}  // namespace vask
